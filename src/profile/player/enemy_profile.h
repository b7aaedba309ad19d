#pragma once

#include "core/loading/load_cycle.h"
#include "data/player/player_profile.h"

namespace orbisk::qel3 {

/// The profile of another user, such as a groupmate: public data only, which every load fetches again.
/// Callbacks given during a load are dropped. Main thread only.
class EnemyProfile : public Downloadable<IPlayerProfile>, public virtual IPlayerProfile {
public:
    /// The one profile of that user, kept until another server is selected. It starts no load.
    static std::shared_ptr<IPlayerProfile> GetProfile(const std::string& username);

    EnemyProfile();

    std::shared_ptr<IUserDataLoadingSettings> GetSettings() const override { return Checked(m_userDataLoading); }
    void SetSettings(std::shared_ptr<IUserDataLoadingSettings> settings) override;
    std::optional<std::string> Username() const override { return Checked(m_username); }
    void SetUsername(std::optional<std::string> username) override;

    std::shared_ptr<IPlayerPublicData> PublicData() const override { return Checked(m_publicData); }
    /// Null.
    std::shared_ptr<IPlayerPrivateData> PrivateData() const override;
    std::shared_ptr<IContent> GetContent() override { return nullptr; }
    /// The signed-in user's.
    std::shared_ptr<IPlayerGeneralData> GeneralData() const override;

    float Progress01() const override;
    bool Abort() override;
    void Dispose() override;

    // Only the signed-in user's profile has these; here they throw NotImplementedError.
    std::shared_ptr<IEducationalProfile> PupilInfo() const override { ThrowNotOwn(); }
    void LoadVistal(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void SelfPupilDataLoad(const std::string&, Callback<>, Callback<>) override { ThrowNotOwn(); }
    void PupilProfileLoad(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void GamesLoad(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void SubjectsLoad(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void OwnRewardsLoad(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void ReportCardLoad(Callback<>, Callback<>) override { ThrowNotOwn(); }
    void LoadDoneTasks() override { ThrowNotOwn(); }
    void VistalAbort() override { ThrowNotOwn(); }
    void SetUserNameAfterAutologin() { ThrowNotOwn(); }

private:
    void DoLoad() override;
    /// The progress is the public data's, which `RelayProgress` reports.
    void OnLoadingProgressHandler(const Json*) override {}
    void RelayProgress();
    void OnDispose() override;
    [[noreturn]] void ThrowNotOwn() const;

    std::shared_ptr<IUserDataLoadingSettings> m_userDataLoading;
    std::optional<std::string> m_username;
    std::shared_ptr<IPlayerPublicData> m_publicData;
};

} // namespace orbisk::qel3
