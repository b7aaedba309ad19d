#include "profile/user_data/user_private_data.h"

#include "core/factory.h"
#include "platform/text/format.h"
#include "profile/user_data/named_items.h"

namespace orbisk::qel3 {
namespace {

/// Reports once, when every load that it was told of has ended and `End` has been called one more time.
struct Tally {
    Callback<> onSuccess;
    Callback<> onFailed;
    int open = 1;
    bool hasFailed = false;

    void End(bool success)
    {
        hasFailed |= !success;
        if (--open == 0)
            (hasFailed ? onFailed : onSuccess)();
    }
};

template <class Item>
void LoadUnlessReady(std::shared_ptr<Item> item, const std::shared_ptr<Tally>& tally)
{
    if (!item || item->IsReady())
        return;
    ++tally->open;
    WhenLoadEnds(*item, Callback<bool>::Unowned([tally](bool success) { tally->End(success); }));
    item->Load();
}

} // namespace

UserPrivateData::UserPrivateData(std::shared_ptr<IUserDataLoadingSettings> settings)
    : Downloadable(std::move(settings)),
      m_items(Factory::Instance().CreateOwnedItemsData()),
      m_rewards(Factory::Instance().CreateOwnedRewardsData()),
      m_tasks(Factory::Instance().CreateAssignedTasksData()),
      m_doneTasks(Factory::Instance().CreateDoneTasksData()),
      m_moneyAccounts(Factory::Instance().CreateMoneyAccountsData()),
      m_credentials(Make<UserPrivateCredentials>()),
      m_library(Make<UserPrivateLibrary>())
{}

void UserPrivateData::LoadVistal(Callback<> onSuccess, Callback<> onFailed)
{
    const auto self = KeepAlive();
    if (std::exchange(Checked(m_isVistalLoading), true))
        return;
    const auto tally = std::make_shared<Tally>(Tally{std::move(onSuccess), std::move(onFailed)});
    LoadUnlessReady(m_tasks, tally);
    LoadUnlessReady(m_doneTasks, tally);
    LoadUnlessReady(m_moneyAccounts, tally);
    tally->End(true);
}

template <class Item>
void UserPrivateData::LoadPart(UserDataPart part, std::shared_ptr<Item> item, const PartTexts& texts)
{
    if (!IsOn(part))
        return;
    DebugLog(texts.start);
    if (item->IsReady())
        return;
    const auto startOrJoin = [&] {
        if (!item->IsLoading())
            item->Load();
    };
    const auto logEnd = [text = texts.loaded](bool success) { DebugLog(success ? text : "Error " + text, !success); };
    Await(*item, "PrivateData " + texts.name + " not Loaded" + texts.missingDetails, startOrJoin, {this, logEnd});
}

void UserPrivateData::DoLoad()
{
    const std::string accountsState =
        Format(", IsReady = {0}, IsLoading = {1}", m_moneyAccounts->IsReady(), m_moneyAccounts->IsLoading());
    RunPass([&] {
        LoadPart(UserDataPart::Items, m_items, {"LoadItems", "Items loaded", "Items"});
        LoadPart(UserDataPart::Rewards, m_rewards, {"LoadRewards", "Rewards loaded", "Rewards"});
        LoadPart(UserDataPart::Tasks, m_tasks, {"LoadTasks", "Tasks loaded", "Tasks"});
        LoadPart(UserDataPart::DoneTasks, m_doneTasks,
                 {"LoadDoneTasks, IsDoneTasksLoadingEnabled = True", "Done Tasks loaded", "DoneTasks"});
        LoadPart(UserDataPart::AccountsData, m_moneyAccounts,
                 {"LoadMoneyAccounts from User Private Data" + accountsState, "MoneyAccounts loaded", "MoneyAccounts",
                  " IsAccountsDataLoadingEnabled = True" + accountsState});
        LoadPart(UserDataPart::Credentials, m_credentials, {"LoadCredentials", "Credentials Loaded", "Credentials"});
        LoadPart(UserDataPart::Library, m_library, {"LoadLibrary", "Library Loaded", "Library"});
    });
}

void UserPrivateData::OnCompleted()
{
    const bool hasFailed = IsLastOrCurrentLoadingFailed();
    DebugLog(hasFailed ? "PRIVATE DATA FAILED TO LOAD" : "PRIVATE DATA READY", hasFailed);
}

std::vector<std::shared_ptr<IDownloadable<>>> UserPrivateData::ReleaseParts()
{
    return {std::move(m_items),         std::move(m_rewards),     std::move(m_tasks),  std::move(m_doneTasks),
            std::move(m_moneyAccounts), std::move(m_credentials), std::move(m_library)};
}

} // namespace orbisk::qel3
