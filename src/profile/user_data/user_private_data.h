#pragma once

#include "data/player/player_private_data.h"
#include "profile/user_data/user_anonimous_data.h"

namespace orbisk::qel3 {

class UserPrivateData : public UserAnonimousData<IPlayerPrivateData>, public virtual IPlayerPrivateData {
public:
    explicit UserPrivateData(std::shared_ptr<IUserDataLoadingSettings> settings);

    /// Loads the assigned tasks, the done tasks and the money accounts, whatever the settings say, and reports when all
    /// three have ended. It serves the first call only.
    void LoadVistal(Callback<> onSuccess, Callback<> onFailed) override;

    std::shared_ptr<IMoneyAccountsData> MoneyAccounts() const override { return Checked(m_moneyAccounts); }
    std::shared_ptr<IOwnedItemsData> OwnItems() const override { return Checked(m_items); }
    std::shared_ptr<IOwnedRewardsData> OwnRewards() const override { return Checked(m_rewards); }
    std::shared_ptr<ITasksData> Tasks() const override { return Checked(m_tasks); }
    std::shared_ptr<ITasksData> DoneTasks() const override { return Checked(m_doneTasks); }
    std::shared_ptr<IPrivateCredentials> Credentials() const override { return Checked(m_credentials); }
    std::shared_ptr<IPrivateLibrary> Library() const override { return Checked(m_library); }

private:
    /// What the debug console says of one part.
    struct PartTexts {
        std::string start;
        std::string loaded;
        std::string name;
        std::string missingDetails = {};
    };

    void DoLoad() override;
    template <class Item>
    void LoadPart(UserDataPart part, std::shared_ptr<Item> item, const PartTexts& texts);

    std::string_view ExternalConditionText() const override { return "PrivateData External not Loaded"; }
    std::string_view Kind() const override { return "PRIVATE"; }
    void OnCompleted() override;
    std::vector<std::shared_ptr<IDownloadable<>>> ReleaseParts() override;

    std::shared_ptr<IOwnedItemsData> m_items;
    std::shared_ptr<IOwnedRewardsData> m_rewards;
    std::shared_ptr<ITasksData> m_tasks;
    std::shared_ptr<ITasksData> m_doneTasks;
    std::shared_ptr<IMoneyAccountsData> m_moneyAccounts;
    std::shared_ptr<IPrivateCredentials> m_credentials;
    std::shared_ptr<IPrivateLibrary> m_library;
    bool m_isVistalLoading = false;
};

} // namespace orbisk::qel3
