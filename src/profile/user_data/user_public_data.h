/*
 * Holds the public side of one user's profile as a single set of parts. Callers reach a part
 * through its getter, which passes the stored pointer through Checked first. Loading goes through
 * DoLoad and the LoadPart template, and the config and the duties have end handlers of their own.
 * OnUserPublicDataLoaded then tells listeners about the set as a whole.
 */
#pragma once

#include "data/player/player_public_data.h"
#include "profile/user_data/user_anonimous_data.h"

namespace orbisk::qel3 {

class UserSkills;

class UserPublicData : public UserAnonimousData<IPlayerPublicData>, public virtual IPlayerPublicData {
public:
    /// Called each time the set is found complete, whatever the outcome.
    Callback<> OnUserPublicDataLoaded;

    /// An empty name makes the set of nobody.
    UserPublicData(const std::string& username, std::shared_ptr<IUserDataLoadingSettings> settings);

    void VistalCreateVellacadData() override;
    /// The public data has no quick load, and calls neither.
    void LoadVistal(Callback<>, Callback<>) override {}

    // Comes back by value, so a caller that keeps the pointer keeps the part alive even after this
    // set has dropped its own.
    std::shared_ptr<ITextureData> Avatar() const override { return Checked(m_avatar); }
    std::shared_ptr<IJsonData> Config() const override { return Checked(m_config); }
    std::shared_ptr<IJsonData> Island() const override { return Checked(m_island); }
    std::shared_ptr<INumberData> Level() const override { return Checked(m_level); }
    std::shared_ptr<IExperienceData> Experience() const override { return Checked(m_experience); }
    std::shared_ptr<UserSkills> Skills() const { return Checked(m_skills); }
    std::shared_ptr<ICredentialsData> Credentials() const override { return Checked(m_credentials); }
    std::shared_ptr<IAssociatedVellacadsData> VellacadsData() const override { return Checked(m_vellacadsData); }
    std::shared_ptr<IVotesData> VotesData() const override { return Checked(m_votesData); }
    std::shared_ptr<IVellacadDuties> Duties() const override { return Checked(m_duties); }
    std::shared_ptr<IIndexedInfoData> IndexedInfo() const override { return Checked(m_indexedInfo); }
    std::shared_ptr<IDutyRequestsData> DutyRequests() const override { return Checked(m_dutyRequests); }
    std::shared_ptr<TournamentsTable> Tournaments() const override { return Checked(m_tournaments); }

private:
    void DoLoad() override;
    // A template, so that one body can take parts of unlike types. The default for onEnd is a
    // temporary that dies with the calling expression, so code that runs after the call must hold
    // a copy and not the reference.
    template <class Item>
    void LoadPart(UserDataPart part, std::shared_ptr<Item> item, std::string_view name,
                  const Callback<bool>& onEnd = {});
    // Fits the Callback<bool> that LoadPart takes as onEnd.
    void DoOnConfigEnded(bool success);
    void DoOnDutiesEnded(bool success);

    std::string_view ExternalConditionText() const override { return "ExternalLoadedCondition enabled but not true"; }
    std::string_view Kind() const override { return "PUBLIC"; }
    void OnCompleted() override;
    std::vector<std::shared_ptr<IDownloadable<>>> ReleaseParts() override;

    std::shared_ptr<ITextureData> m_avatar;
    // Config and island have the same type, so the compiler cannot catch one being passed for the
    // other.
    std::shared_ptr<IJsonData> m_config;
    std::shared_ptr<IJsonData> m_island;
    std::shared_ptr<INumberData> m_level;
    std::shared_ptr<IExperienceData> m_experience;
    std::shared_ptr<UserSkills> m_skills;
    std::shared_ptr<ICredentialsData> m_credentials;
    std::shared_ptr<IAssociatedVellacadsData> m_vellacadsData;
    std::shared_ptr<IVotesData> m_votesData;
    std::shared_ptr<IDutyRequestsData> m_dutyRequests;
    std::shared_ptr<IVellacadDuties> m_duties;
    std::shared_ptr<IIndexedInfoData> m_indexedInfo;
    std::shared_ptr<TournamentsTable> m_tournaments;
};

} // namespace orbisk::qel3
