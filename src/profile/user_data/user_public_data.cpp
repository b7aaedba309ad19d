#include "profile/user_data/user_public_data.h"

#include "core/factory.h"
#include "data/schools/school_tables.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "profile/user_data/named_items.h"

namespace orbisk::qel3 {

UserPublicData::UserPublicData(const std::string& username, std::shared_ptr<IUserDataLoadingSettings> settings)
    : Downloadable(std::move(settings))
{
    LogWarning(Format("Createing new UserPublicData for {0} (Auth:{1})", username, Auth::Instance().Username()));
    Factory& factory = Factory::Instance();
    if (username.empty()) {
        m_config = factory.CreateCharacterConfig();
        SetIsReady(true);
        return;
    }
    m_avatar = factory.CreateAvatar(username);
    m_config = factory.CreateCharacterConfig(username);
    m_level = factory.CreateLevelData(username);
    m_experience = factory.CreateExperienceData(username);
    m_skills = Make<UserSkills>(username);
    m_island = factory.CreateIslandConfig(username);
    m_credentials = factory.CreateCredentialsData(username);
    m_vellacadsData = factory.CreateAssociatedVellacadData();
    m_votesData = factory.CreateVotesData(username);
    m_dutyRequests = factory.CreateDutyRequestsData(username);
    m_duties = factory.CreateDuties(username);
    m_indexedInfo = factory.CreateIndexedInfoData(username);
    m_tournaments = factory.CreateTournamentsTable();
}

void UserPublicData::VistalCreateVellacadData()
{
    Checked(m_vellacadsData) = Factory::Instance().CreateAssociatedVellacadData();
}

template <class Item>
void UserPublicData::LoadPart(UserDataPart part, std::shared_ptr<Item> item, std::string_view name,
                              const Callback<bool>& onEnd)
{
    if (item && IsOn(part))
        Await(
            *item, std::string(name) + " enabled but not ready", [&] { item->Load(); }, onEnd);
}

void UserPublicData::DoLoad()
{
    const unsigned pass = LoadGeneration();
    RunPass([this] {
        LoadPart(UserDataPart::IslandConfig, m_island, "Island");
        LoadPart(UserDataPart::Avatar, m_avatar, "Avatar");
        LoadPart(UserDataPart::CharacterConfig, m_config, "Config", {this, &UserPublicData::DoOnConfigEnded});
        LoadPart(UserDataPart::Level, m_level, "Level");
        LoadPart(UserDataPart::Experience, m_experience, "Experience");
        LoadPart(UserDataPart::Skill, m_skills, "Skills");
        LoadPart(UserDataPart::Credentials, m_credentials, "Credentials");
        LoadPart(UserDataPart::IndexedInfo, m_indexedInfo, "IndexedInfo");
        LoadPart(UserDataPart::Duties, m_duties, "Duties", {this, &UserPublicData::DoOnDutiesEnded});
        if (IsOn(UserDataPart::AssociatedSchoolData) && !IsOn(UserDataPart::Duties))
            throw InvalidOperationError("IsAssociatedSchoolDataLoadingEnabled enabled, but Duties is not");
    });
    // The votes are asked for once the set has decided: if nothing else was still loading, it is complete without
    // them, and their end tells it again. A listener may have started another pass meanwhile, which has them.
    if (!IsDisposed() && LoadGeneration() == pass)
        LoadPart(UserDataPart::VotesData, m_votesData, "VotesData");
}

void UserPublicData::DoOnConfigEnded(bool success)
{
    if (success)
        LogWarning(Format("CONFIG LOADED ({0})", IsDisposed()));
}

void UserPublicData::DoOnDutiesEnded(bool success)
{
    // Without the duties the schools would load as an empty list, and pass for ready.
    if (!success || !IsOn(UserDataPart::AssociatedSchoolData))
        return;
    const auto schools = m_vellacadsData;
    Await(*schools, "VellacadsData enabled but not ready", [&] {
        if (schools->IsLoading())
            return;
        schools->Reinit(*m_duties);
        schools->Load();
    });
}

void UserPublicData::OnCompleted()
{
    DebugLog("PP IsLastOrCurrentLoadingFailed = " + ToText(IsLastOrCurrentLoadingFailed()));
    OnUserPublicDataLoaded();
}

std::vector<std::shared_ptr<IDownloadable<>>> UserPublicData::ReleaseParts()
{
    return {std::move(m_island),     std::move(m_avatar),        std::move(m_config),      std::move(m_level),
            std::move(m_experience), std::move(m_skills),        std::move(m_credentials), std::move(m_indexedInfo),
            std::move(m_duties),     std::move(m_vellacadsData), std::move(m_votesData)};
}

} // namespace orbisk::qel3
