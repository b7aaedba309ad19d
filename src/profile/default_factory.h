/*
 * Declares the default answers to the `Factory` interface, which the rest of the code asks for
 * data objects by interface instead of naming classes. Its methods keep no state of their own:
 * they mostly make a new object per call, while the player profile and the server time are shared
 * ones. Some methods need a profile or settings made earlier, so the parent has to exist before
 * its parts. The definitions are grouped by what the data belongs to: a user, the whole server, or
 * a pupil and a container.
 */
#pragma once

#include "core/factory.h"

namespace orbisk::qel3 {

/// Answers with the framework's own classes. Derive from it to replace single ones.
class DefaultFactory : public Factory {
public:
    // Profiles
    Ptr<IPlayerProfile> CreatePlayerProfile() override;
    // `EnemyProfile::GetProfile` calls this once per name it does not hold yet, so an override
    // should return a fresh object each time.
    Ptr<IPlayerProfile> CreateEnemyProfile() override;
    Ptr<IPlayerPublicData> CreatePlayerPublicData(IPlayerProfile& parentProfile) override;
    Ptr<IPlayerPrivateData> CreatePlayerPrivateData(IPlayerProfile& parentProfile) override;
    Ptr<IPlayerGeneralData> CreatePlayerGeneralData(Ptr<IGeneralDataLoadingSettings> settings) override;
    // Gives null when nobody is signed in, so callers have to check the result.
    Ptr<IEducationalProfile> CreatePupilProfile(IPlayerProfile& parentProfile,
                                                Ptr<JsonContainer<DutyPayload>> duty) override;

    // The signed-in user's private data
    Ptr<ITasksData> CreateAssignedTasksData() override;
    Ptr<ITasksData> CreateDoneTasksData() override;
    Ptr<IMoneyAccountsData> CreateMoneyAccountsData() override;
    Ptr<IOwnedItemsData> CreateOwnedItemsData() override;
    Ptr<IOwnedRewardsData> CreateOwnedRewardsData() override;

    // Any user's public data
    Ptr<ITextureData> CreateAvatar(const std::string& username) override;
    Ptr<IJsonData> CreateCharacterConfig(const std::string& username) override;
    Ptr<IJsonData> CreateCharacterConfig() override;
    Ptr<IJsonData> CreateIslandConfig(const std::string& username) override;
    Ptr<INumberData> CreateLevelData(const std::string& username) override;
    Ptr<IExperienceData> CreateExperienceData(const std::string& username) override;
    Ptr<ICredentialsData> CreateCredentialsData(const std::string& username) override;
    Ptr<IIndexedInfoData> CreateIndexedInfoData(const std::string& username) override;
    Ptr<IAssociatedVellacadsData> CreateAssociatedVellacadData() override;
    Ptr<IVotesData> CreateVotesData(const std::string& username) override;
    Ptr<IDutyRequestsData> CreateDutyRequestsData(const std::string& username) override;
    Ptr<IVellacadDuties> CreateDuties(const std::string& username) override;

    // A server's general data
    Ptr<IItems> CreateItemsData() override;
    Ptr<IStudySubjects> CreateStudySubjectsData() override;
    Ptr<IGames> CreateGamesData() override;
    Ptr<ICurriculums> CreateCurriculumsData() override;
    // Repeated calls give the shared server time, so disposing of one result would affect its
    // other holders.
    Ptr<ITime> CreateTimeData() override;
    Ptr<IServerMaintenanceSchedule> CreateMaintenanceSchedule(Ptr<ITime> serverTime) override;
    Ptr<IVellacads> CreateVellacads() override;
    Ptr<ITasks> CreateTasks() override;
    // Returns a class and not an interface, so a replacement has to derive from
    // `TournamentsTable`.
    Ptr<TournamentsTable> CreateTournamentsTable() override;

    // Values and settings
    Ptr<IComplexDescription> CreateComplexDescription() override;
    Ptr<ISSAQuestion> CreateSSAQuestion() override;
    Ptr<IUserData> CreateUserdata() override;
    Ptr<IVotingDetails> CreateVotingDetails(const std::string& uuid) override;
    Ptr<IVotingData> CreateVotingData(const std::string& uuid) override;
    Ptr<IUserDataLoadingSettings> CreateUserDataLoadingSettings() override;
    // Kept apart from the user's own settings so that each can be overridden alone.
    Ptr<IUserDataLoadingSettings> CreateEnemyDataLoadingSettings() override;
    Ptr<IGeneralDataLoadingSettings> CreateGeneralDataLoadingSettings() override;

    // What hangs on a container

    Ptr<IVotingData> ReadVotingData(const std::string& uuid, const Json& voting) override;
    // `commentMaxIndex` is the highest index and not a count: 4 means five comments, and -1 means
    // none.
    Ptr<IComentator> CreateCommentator(const std::string& uuid, int commentMaxIndex) override;
    Ptr<ContentRelationPayload> CreateContentRelation(const std::string& uuid) override;
};

} // namespace orbisk::qel3
