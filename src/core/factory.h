/*
 * Declares the abstract factory through which data model objects are made. An application derives
 * from it, implements the pure virtual methods along with whatever IContainerCompanions still
 * leaves open, and passes the object to SetInstance; from then on Instance finds it in the
 * runtime. The methods return shared pointers to interfaces for the most part, so callers depend
 * on those and not on the classes behind them. Some products are fed into later calls: a profile
 * into its data parts, settings into the general data, the clock into the maintenance schedule.
 */
#pragma once

#include "core/containers/container_companions.h"

namespace orbisk::qel3 {

// Declarations are enough here, since the signatures use these types only by reference or inside a
// shared pointer. Code that uses a returned object, or implements a method, includes the full
// header of its type.
class DutyPayload;
class IAssociatedVellacadsData;
class IComplexDescription;
class ICredentialsData;
class ICurriculums;
class IDutyRequestsData;
class IEducationalProfile;
class IExperienceData;
class IGames;
class IGeneralDataLoadingSettings;
class IIndexedInfoData;
class IItems;
class IJsonData;
class IMoneyAccountsData;
class INumberData;
class IOwnedItemsData;
class IOwnedRewardsData;
class IPlayerGeneralData;
class IPlayerPrivateData;
class IPlayerProfile;
class IPlayerPublicData;
class ISSAQuestion;
class IServerMaintenanceSchedule;
class IStudySubjects;
class ITasks;
class ITasksData;
class ITextureData;
class ITime;
class IUserData;
class IUserDataLoadingSettings;
class IVellacadDuties;
class IVellacads;
class IVotesData;
class IVotingDetails;
class TournamentsTable;
// Declared without its definition for the same reason, which keeps the JSON container header out
// of this one.
template <class T>
class JsonContainer;

/// Creates the objects of the data model, so that the framework names none of their classes and an application can
/// replace any of them. Every call makes a new object, except that there is one player profile and one server clock.
class Factory : public IContainerCompanions {
public:
    // Inside the class and in the parameters of its members the short name works; a return type
    // written before the qualified method name needs Factory::Ptr.
    template <class T>
    using Ptr = std::shared_ptr<T>;

    /// Throws until the application has set one.
    static Factory& Instance();
    // The same object also becomes the runtime's IContainerCompanions, so replacing the factory
    // replaces both.
    static void SetInstance(Ptr<Factory> factory);

    // Profiles
    virtual Ptr<IPlayerProfile> CreatePlayerProfile() = 0;
    // Has the same interface as the player's profile, so the compiler cannot tell if the two are
    // mixed up.
    virtual Ptr<IPlayerProfile> CreateEnemyProfile() = 0;
    // The parent comes as a plain reference, which shares no ownership: an implementation that
    // keeps it must not use it after the profile is gone.
    virtual Ptr<IPlayerPublicData> CreatePlayerPublicData(IPlayerProfile& parentProfile) = 0;
    virtual Ptr<IPlayerPrivateData> CreatePlayerPrivateData(IPlayerProfile& parentProfile) = 0;
    virtual Ptr<IPlayerGeneralData> CreatePlayerGeneralData(Ptr<IGeneralDataLoadingSettings> settings) = 0;
    /// Null while nobody is signed in.
    virtual Ptr<IEducationalProfile> CreatePupilProfile(IPlayerProfile& parentProfile,
                                                        Ptr<JsonContainer<DutyPayload>> duty) = 0;

    // The signed-in user's private data
    virtual Ptr<ITasksData> CreateAssignedTasksData() = 0;
    // Differs from the assigned tasks by method alone, as both return ITasksData.
    virtual Ptr<ITasksData> CreateDoneTasksData() = 0;
    virtual Ptr<IMoneyAccountsData> CreateMoneyAccountsData() = 0;
    virtual Ptr<IOwnedItemsData> CreateOwnedItemsData() = 0;
    virtual Ptr<IOwnedRewardsData> CreateOwnedRewardsData() = 0;

    // Any user's public data
    virtual Ptr<ITextureData> CreateAvatar(const std::string& username) = 0;
    virtual Ptr<IJsonData> CreateCharacterConfig(const std::string& username) = 0;
    /// The built-in default alone.
    virtual Ptr<IJsonData> CreateCharacterConfig() = 0;
    virtual Ptr<IJsonData> CreateIslandConfig(const std::string& username) = 0;
    virtual Ptr<INumberData> CreateLevelData(const std::string& username) = 0;
    virtual Ptr<IExperienceData> CreateExperienceData(const std::string& username) = 0;
    virtual Ptr<ICredentialsData> CreateCredentialsData(const std::string& username) = 0;
    virtual Ptr<IIndexedInfoData> CreateIndexedInfoData(const std::string& username) = 0;
    // Unlike the others in this group, it takes no username.
    virtual Ptr<IAssociatedVellacadsData> CreateAssociatedVellacadData() = 0;
    virtual Ptr<IVotesData> CreateVotesData(const std::string& username) = 0;
    virtual Ptr<IDutyRequestsData> CreateDutyRequestsData(const std::string& username) = 0;
    virtual Ptr<IVellacadDuties> CreateDuties(const std::string& username) = 0;

    // A server's general data
    virtual Ptr<IItems> CreateItemsData() = 0;
    virtual Ptr<IStudySubjects> CreateStudySubjectsData() = 0;
    virtual Ptr<IGames> CreateGamesData() = 0;
    virtual Ptr<ICurriculums> CreateCurriculumsData() = 0;
    virtual Ptr<ITime> CreateTimeData() = 0;
    // Takes the clock as a shared pointer, so the schedule can keep it alive.
    virtual Ptr<IServerMaintenanceSchedule> CreateMaintenanceSchedule(Ptr<ITime> serverTime) = 0;
    virtual Ptr<IVellacads> CreateVellacads() = 0;
    virtual Ptr<ITasks> CreateTasks() = 0;
    virtual Ptr<TournamentsTable> CreateTournamentsTable() = 0;

    // Values and settings
    virtual Ptr<IComplexDescription> CreateComplexDescription() = 0;
    virtual Ptr<ISSAQuestion> CreateSSAQuestion() = 0;
    virtual Ptr<IUserData> CreateUserdata() = 0;
    virtual Ptr<IVotingDetails> CreateVotingDetails(const std::string& uuid) = 0;
    virtual Ptr<IVotingData> CreateVotingData(const std::string& uuid) = 0;
    virtual Ptr<IUserDataLoadingSettings> CreateUserDataLoadingSettings() = 0;
    // Separate from the method above, so that an implementation can load less or more for another
    // player through the same interface.
    virtual Ptr<IUserDataLoadingSettings> CreateEnemyDataLoadingSettings() = 0;
    virtual Ptr<IGeneralDataLoadingSettings> CreateGeneralDataLoadingSettings() = 0;
};

} // namespace orbisk::qel3
