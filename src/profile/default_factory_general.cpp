// What is the same for all users of a server.

#include "profile/default_factory.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "connection/time/server_time_state.h"
#include "core/values/complex_description.h"
#include "core/values/user_data.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games_state.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/general/tasks.h"
#include "data/catalogue/general/user_general_data.h"
#include "data/catalogue/general/vellacads.h"
#include "data/catalogue/items/items_state.h"
#include "data/catalogue/questions/question.h"
#include "data/catalogue/tutoring/content_relation_payload.h"
#include "data/economy/tournaments/tournaments_table.h"
#include "data/player/loading_settings.h"

namespace orbisk::qel3 {

// The settings are held by shared pointer, so the caller can keep a pointer to the same object
// that the data was given.
Factory::Ptr<IPlayerGeneralData> DefaultFactory::CreatePlayerGeneralData(Ptr<IGeneralDataLoadingSettings> settings)
{
    return Make<UserGeneralData>(std::move(settings));
}

// Made anew per call; the result is meant to be handed to `CreatePlayerGeneralData`, which does
// not fetch settings by itself.
Factory::Ptr<IGeneralDataLoadingSettings> DefaultFactory::CreateGeneralDataLoadingSettings()
{
    return Make<GeneralDataLoadingSettings>();
}

Factory::Ptr<IItems> DefaultFactory::CreateItemsData()
{
    return Make<ItemsState>();
}

Factory::Ptr<IStudySubjects> DefaultFactory::CreateStudySubjectsData()
{
    return Make<StudySubjects>();
}

Factory::Ptr<IGames> DefaultFactory::CreateGamesData()
{
    return Make<GamesState>();
}

Factory::Ptr<ICurriculums> DefaultFactory::CreateCurriculumsData()
{
    return Make<Curriculums>();
}

// The one shared object among the creators here. Everything that measures by server time gets the
// same state, where separate objects could disagree.
Factory::Ptr<ITime> DefaultFactory::CreateTimeData()
{
    return ServerTimeState::Shared();
}

// Uses the time object it is given and does not call `CreateTimeData`, so a caller can decide
// which time the schedule follows.
Factory::Ptr<IServerMaintenanceSchedule> DefaultFactory::CreateMaintenanceSchedule(Ptr<ITime> serverTime)
{
    return Make<ServerMaintenanceSchedule>(std::move(serverTime));
}

Factory::Ptr<IVellacads> DefaultFactory::CreateVellacads()
{
    return Make<Vellacads>();
}

// Callers get the tasks through `TasksDebuggingWrapper`, so a cast to a plain tasks class would
// not match what is returned.
Factory::Ptr<ITasks> DefaultFactory::CreateTasks()
{
    return Make<TasksDebuggingWrapper>();
}

Factory::Ptr<TournamentsTable> DefaultFactory::CreateTournamentsTable()
{
    return Make<TournamentsTable>();
}

Factory::Ptr<IComplexDescription> DefaultFactory::CreateComplexDescription()
{
    return Make<ComplexDescription>();
}

Factory::Ptr<ISSAQuestion> DefaultFactory::CreateSSAQuestion()
{
    return Make<SSAQuestion>();
}

Factory::Ptr<IUserData> DefaultFactory::CreateUserdata()
{
    return Make<UserData>();
}

// Only the uuid is set at this point; any further content has to be filled in by the caller.
Factory::Ptr<ContentRelationPayload> DefaultFactory::CreateContentRelation(const std::string& uuid)
{
    return Make<ContentRelationPayload>(uuid);
}

} // namespace orbisk::qel3
