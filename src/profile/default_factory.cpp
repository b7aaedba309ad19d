// The profiles and the data of one user.

#include "profile/default_factory.h"

#include "profile/player/enemy_profile.h"
#include "profile/player/qel3_player_profile.h"
#include "profile/schools/user_associated_vellacads_data.h"
#include "profile/schools/user_duty_requests_data.h"
#include "profile/schools/user_vellacad_duties.h"
#include "profile/user_data/character_config.h"
#include "profile/user_data/named_items.h"
#include "profile/user_data/user_avatar.h"
#include "profile/user_data/user_private_data.h"
#include "profile/user_data/user_public_data.h"
#include "profile/user_data/user_rewards.h"
#include "profile/user_data/user_tasks.h"

namespace orbisk::qel3 {

// The profile is a shared instance, not a new one per call, so its holders see each other's
// changes.
Factory::Ptr<IPlayerProfile> DefaultFactory::CreatePlayerProfile()
{
    return Runtime::GetShared<QEL3PlayerProfile>();
}

// The new profile has no user name and no public data yet. `EnemyProfile::GetProfile` sets the
// name and keeps one profile per name; loading before the name is set throws.
Factory::Ptr<IPlayerProfile> DefaultFactory::CreateEnemyProfile()
{
    return Make<EnemyProfile>();
}

// A profile without a user name passes an empty one on. `EnemyProfile` builds its `UserPublicData`
// directly, so replacing this method does not change what enemy profiles hold.
Factory::Ptr<IPlayerPublicData> DefaultFactory::CreatePlayerPublicData(IPlayerProfile& parentProfile)
{
    return Make<UserPublicData>(parentProfile.Username().value_or(""), parentProfile.GetSettings());
}

// Takes the parent's settings but no user name, unlike the public data.
Factory::Ptr<IPlayerPrivateData> DefaultFactory::CreatePlayerPrivateData(IPlayerProfile& parentProfile)
{
    return Make<UserPrivateData>(parentProfile.GetSettings());
}

Factory::Ptr<ITasksData> DefaultFactory::CreateAssignedTasksData()
{
    return Make<UserAssignedTasks>();
}

// Shares its interface with the assigned tasks, so the compiler will not notice if the two are
// swapped. `DoneTasksWatcher` follows a table of this interface.
Factory::Ptr<ITasksData> DefaultFactory::CreateDoneTasksData()
{
    return Make<UserDoneTasks>();
}

Factory::Ptr<IMoneyAccountsData> DefaultFactory::CreateMoneyAccountsData()
{
    return Make<UserMoneyAccounts>();
}

Factory::Ptr<IOwnedItemsData> DefaultFactory::CreateOwnedItemsData()
{
    return Make<UserItems>();
}

Factory::Ptr<IOwnedRewardsData> DefaultFactory::CreateOwnedRewardsData()
{
    return Make<UserRewards>();
}

Factory::Ptr<ITextureData> DefaultFactory::CreateAvatar(const std::string& username)
{
    return Make<UserAvatar>(username);
}

Factory::Ptr<IJsonData> DefaultFactory::CreateCharacterConfig(const std::string& username)
{
    return Make<CharacterConfigState>(username);
}

// Leaves the configuration without a user name; an override of the other overload does not cover
// this one.
Factory::Ptr<IJsonData> DefaultFactory::CreateCharacterConfig()
{
    return Make<CharacterConfigState>();
}

// Has the same return type as the character's configuration, so only the method called tells them
// apart.
Factory::Ptr<IJsonData> DefaultFactory::CreateIslandConfig(const std::string& username)
{
    return Make<IslandConfig>(username);
}

Factory::Ptr<INumberData> DefaultFactory::CreateLevelData(const std::string& username)
{
    return Make<Level>(username);
}

Factory::Ptr<IExperienceData> DefaultFactory::CreateExperienceData(const std::string& username)
{
    return Make<UserExperience>(username);
}

Factory::Ptr<ICredentialsData> DefaultFactory::CreateCredentialsData(const std::string& username)
{
    return Make<UserCredentials>(username);
}

Factory::Ptr<IIndexedInfoData> DefaultFactory::CreateIndexedInfoData(const std::string& username)
{
    return Make<UserIndexedInfo>(username);
}

// Takes no user name, unlike its neighbours that serve a named user.
Factory::Ptr<IAssociatedVellacadsData> DefaultFactory::CreateAssociatedVellacadData()
{
    return Make<UserAssociatedVellacadsData>();
}

Factory::Ptr<IVotesData> DefaultFactory::CreateVotesData(const std::string& username)
{
    return Make<UserVotes>(username);
}

Factory::Ptr<IDutyRequestsData> DefaultFactory::CreateDutyRequestsData(const std::string& username)
{
    return Make<UserDutyRequestsData>(username);
}

Factory::Ptr<IVellacadDuties> DefaultFactory::CreateDuties(const std::string& username)
{
    return Make<UserVellacadDuties>(username);
}

// Each call gives a separate object, so changing one holder's settings leaves the others alone.
Factory::Ptr<IUserDataLoadingSettings> DefaultFactory::CreateUserDataLoadingSettings()
{
    return Make<UserDataLoadingSettings>();
}

// The same class as for the user's own data, with the same initial values. It stays a separate
// method so that a derived factory can give enemy profiles other settings; `EnemyProfile` asks for
// these in its constructor.
Factory::Ptr<IUserDataLoadingSettings> DefaultFactory::CreateEnemyDataLoadingSettings()
{
    return Make<UserDataLoadingSettings>();
}

} // namespace orbisk::qel3
