// The partial loaders, with which the hub fetches the profile piece by piece.

#include "connection/servers/server_selector.h"
#include "core/cache/cache_helper.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "data/schools/school_tables.h"
#include "platform/log.h"
#include "platform/text/type_name.h"
#include "profile/player/hub_observer.h"
#include "profile/player/qel3_player_profile.h"

namespace orbisk::qel3 {
namespace {

// Each name serves both reading and storing. If the two differed, what was kept would not be found
// again.
constexpr char AVATAR_CACHE[] = "cache_avatar";
constexpr char GAMES_CACHE[] = "cache_games";
constexpr char SUBJECTS_CACHE[] = "cache_subjects";

// False also stands for a read that threw, since the result is set only when `LoadCache` returns.
bool ReadCache(ICachable& data, const char* cache)
{
    bool wasRead = false;
    Guarded(cache, [&] { wasRead = data.LoadCache(CacheHelper::GetCachingToolsSet(cache)); });
    return wasRead;
}

/// A full disk must not keep a loader from ending, nor a slow one hold up the screen that asked for the data.
void WriteCache(ICachable& data, const char* cache)
{
    Guarded(cache, [&] { data.StoreCache(CacheHelper::GetWriteBehindToolsSet(cache)); });
}

/// The part of a data set, or null if there is no set.
template <class Set, class Part>
std::shared_ptr<Part> PartOf(const std::shared_ptr<Set>& set, std::shared_ptr<Part> (Set::*part)() const)
{
    // A null part is passed on as it is: `Await` answers it by ending the chain with a failure.
    return set ? ((*set).*part)() : nullptr;
}

// Used as the `next` of a last step: once that data is ready, the whole chain reports success.
Callback<> Success(PartialLoader& loader)
{
    return {&loader, [&loader] { loader.End(true); }};
}

} // namespace

void QEL3PlayerProfile::LoadVistal(Callback<>, Callback<>)
{
    SetUsername(SessionUsername());
    // Only the call that finds the flag unset clears the mark of an earlier abort.
    if (!std::exchange(m_isVistalLoading, true))
        m_wasAborted = false;
}

// Unlike `SetUsername`, this rebuilds the data even for the same name. An empty name leaves no
// public data at all, so the chain finds no duties and `onFailed` is called.
void QEL3PlayerProfile::SelfPupilDataLoad(const std::string& username, Callback<> onSuccess, Callback<> onFailed)
{
    m_username = username;
    DropUserData();
    if (!username.empty())
        CreateUserData();
    // The duties are looked up when the chain runs, not when it is made. If a run is already
    // waiting, its duties have just been disposed, so `Start` finds it stalled and runs it anew on
    // the rebuilt data, for the earlier callers too.
    const auto chain = [this] {
        m_selfPupilDataLoader.Await(PartOf(m_publicData, &IPlayerPublicData::Duties), Success(m_selfPupilDataLoader));
    };
    m_selfPupilDataLoader.Start({this, chain}, onSuccess, onFailed);
}

// The steps follow one another: experience, money accounts, avatar, duties, and the schools of
// those duties. A failure in one ends the chain, and the later ones are not started.
void QEL3PlayerProfile::PupilProfileLoad(Callback<> onSuccess, Callback<> onFailed)
{
    m_pupilProfileLoader.Start({this, &QEL3PlayerProfile::LoadExperience}, onSuccess, onFailed);
}

void QEL3PlayerProfile::LoadExperience()
{
    // Public data may be null here. The later steps use it without a check, relying on
    // `DropUserData` to reset this loader before it clears the data.
    m_pupilProfileLoader.Await(PartOf(m_publicData, &IPlayerPublicData::Experience),
                               {this, &QEL3PlayerProfile::LoadMoneyAccounts});
}

void QEL3PlayerProfile::LoadMoneyAccounts()
{
    // The experience is loaded by now, and `AddUnique` keeps a single subscription however often
    // the chain runs on the same data.
    m_publicData->Experience()->OnLoaded.AddUnique(this, &QEL3PlayerProfile::DoOnExperienceContainerUpdate);
    m_pupilProfileLoader.Await(PartOf(m_privateData, &IPlayerPrivateData::MoneyAccounts),
                               {this, &QEL3PlayerProfile::LoadAvatar});
}

void QEL3PlayerProfile::DoOnExperienceContainerUpdate(IExperienceData& experience)
{
    HubObserver::Instance().OnExperienceUpdated.Raise(experience.TotalExperience());
}

void QEL3PlayerProfile::LoadAvatar()
{
    const auto avatar = m_publicData->Avatar();
    // The kept avatar is read only if this call starts the load, and the load follows whether or
    // not the read succeeded. The lambda may capture by reference because `Await` runs it before
    // returning or not at all.
    m_pupilProfileLoader.Await(avatar, {this, &QEL3PlayerProfile::LoadDuties},
                               [&] { ReadCache(*avatar, AVATAR_CACHE); });
}

void QEL3PlayerProfile::LoadDuties()
{
    WriteCache(*m_publicData->Avatar(), AVATAR_CACHE);
    m_pupilProfileLoader.Await(m_publicData->Duties(), {this, &QEL3PlayerProfile::LoadDutySchools});
}

void QEL3PlayerProfile::LoadDutySchools()
{
    // Schools that are ready or on their way are kept. Otherwise they are set up from the duties,
    // which the previous step has made ready.
    if (const auto schools = m_publicData->VellacadsData(); !schools->IsReady() && !schools->IsLoading()) {
        m_publicData->VistalCreateVellacadData();
        // Asked for again rather than taken from `schools`, since the call above may have put
        // another object in place. The wait below does the same.
        m_publicData->VellacadsData()->Reinit(*m_publicData->Duties());
    }
    m_pupilProfileLoader.Await(m_publicData->VellacadsData(), Success(m_pupilProfileLoader));
}

void QEL3PlayerProfile::GamesLoad(Callback<> onSuccess, Callback<> onFailed)
{
    m_gamesLoader.Start({this, &QEL3PlayerProfile::LoadGames}, onSuccess, onFailed);
}

void QEL3PlayerProfile::LoadGames()
{
    const auto games = m_generalData->GamesData();
    if (games->IsReady())
        LogInfo("Games Already Loaded!");
    else if (!games->IsLoading() && !ServerSelector::Instance().IsSelected())
        return ReadKeptGames();
    // What an earlier start kept of a long catalogue is checked with the school rather than fetched again.
    games->RevalidateWith(CacheHelper::GetCachingToolsSet(GAMES_CACHE));
    // A catalogue that is already ready goes on to the handler within this call.
    m_gamesLoader.Await(games, {this, &QEL3PlayerProfile::OnGamesLoadedHandler});
}

void QEL3PlayerProfile::ReadKeptGames()
{
    // A large school's kept catalogue is megabytes of text: without a server it is read off the main thread, and the
    // loader ends once it is in.
    const auto games = m_generalData->GamesData();
    // The callback of `AwaitStep` carries no value, so the outcome of the read travels to the next
    // step through this shared flag.
    const auto wasRead = std::make_shared<bool>(false);
    m_gamesLoader.AwaitStep(
        [games, wasRead](const Callback<>& read) {
            bool isReading = false;
            Guarded(GAMES_CACHE, [&] {
                games->LoadCacheAsync(
                    CacheHelper::GetCachingToolsSet(GAMES_CACHE),
                    CacheLoadingFinished::Unowned([read, wasRead](const CacheLoadingFinishedArgs& args) {
                        *wasRead = args.IsSuccess;
                        // The outcome is stored first, because this call may run the next step at
                        // once.
                        read();
                    }));
                // Reached only if `LoadCacheAsync` did not throw.
                isReading = true;
            });
            // No callback can be expected then, so the step is ended here. The flag is still
            // false, and the callers are told of a failure instead of waiting on.
            if (!isReading)
                read();
        },
        {this, [this, wasRead] { *wasRead ? OnGamesLoadedHandler() : m_gamesLoader.End(false); }});
}

void QEL3PlayerProfile::OnGamesLoadedHandler()
{
    // Without a server the catalogue came from the cache, so there is nothing new to store.
    if (ServerSelector::Instance().IsSelected()) {
        const auto games = m_generalData->GamesData();
        IGames& catalogue = *games;
        if (catalogue.IsCacheLoaded()) {
            LogInfo("Games Loaded from Cache - Skip Storing");
        } else {
            LogInfo("Storing Games to Cache " + TypeName(typeid(catalogue)));
            WriteCache(catalogue, GAMES_CACHE);
        }
    }
    LogInfo("Games Loaded");
    m_gamesLoader.End(true);
}

void QEL3PlayerProfile::SubjectsLoad(Callback<> onSuccess, Callback<> onFailed)
{
    m_subjectsLoader.Start({this, &QEL3PlayerProfile::LoadSubjects}, onSuccess, onFailed);
}

void QEL3PlayerProfile::LoadSubjects()
{
    const auto subjects = m_generalData->Subjects();
    // Missing subjects end the chain with a failure, ready ones go on at once, and a running load
    // is joined. The cache is read for none of these.
    if (!subjects || subjects->IsReady() || subjects->IsLoading())
        return AwaitSubjects();
    // A large school keeps thousands of subjects: they are read off the main thread, before the load asks only for
    // those changed since.
    m_subjectsLoader.AwaitStep(
        [subjects](const Callback<>& read) {
            // Unlike the games, the outcome of the read is not kept: whether it succeeds, fails or
            // cannot start, the load comes next.
            bool isReading = false;
            Guarded(SUBJECTS_CACHE, [&] {
                subjects->LoadCacheAsync(CacheHelper::GetCachingToolsSet(SUBJECTS_CACHE),
                                         CacheLoadingFinished::Unowned([read] { read(); }));
                isReading = true;
            });
            if (!isReading)
                read();
        },
        {this, &QEL3PlayerProfile::AwaitSubjects});
}

void QEL3PlayerProfile::AwaitSubjects()
{
    // The subjects are looked up again, so if another server was selected during the read, those
    // of the new general data are loaded.
    m_subjectsLoader.Await(m_generalData->Subjects(), {this, &QEL3PlayerProfile::OnSubjectsLoadedHandler});
}

void QEL3PlayerProfile::OnSubjectsLoadedHandler()
{
    // The chain ends without waiting for the write. Subjects that were ready before the call are
    // stored again too.
    m_generalData->Subjects()->StoreCacheAsync(CacheHelper::GetCachingToolsSet(SUBJECTS_CACHE));
    m_subjectsLoader.End(true);
}

void QEL3PlayerProfile::OwnRewardsLoad(Callback<> onSuccess, Callback<> onFailed)
{
    // With nobody signed in there is no private data, so this ends in `onFailed`.
    const auto chain = [this] {
        m_ownRewardsLoader.Await(PartOf(m_privateData, &IPlayerPrivateData::OwnRewards), Success(m_ownRewardsLoader));
    };
    m_ownRewardsLoader.Start({this, chain}, onSuccess, onFailed);
}

void QEL3PlayerProfile::ReportCardLoad(Callback<> onSuccess, Callback<> onFailed)
{
    m_reportCardLoader.Start({this, &QEL3PlayerProfile::LoadCurriculums}, onSuccess, onFailed);
}

void QEL3PlayerProfile::LoadCurriculums()
{
    // `End` takes the selection's result directly: true reports success, false failure. During the
    // selection the loader waits for no data, so it never counts as stalled and further calls
    // simply join. `DropUserData` cancels the selection and resets this loader together.
    const auto selectDuty = [this] { SelectPupilDuty({&m_reportCardLoader, &PartialLoader::End}); };
    m_reportCardLoader.Await(m_generalData->Curriculums(), {this, selectDuty});
}

void QEL3PlayerProfile::LoadDoneTasks()
{
    // The table is looked up at each call, since private data is made anew for another user.
    m_doneTasksWatcher.Watch(PartOf(m_privateData, &IPlayerPrivateData::DoneTasks));
}

void QEL3PlayerProfile::VistalAbort()
{
    m_doneTasksWatcher.Forget();
}

void QEL3PlayerProfile::ResetLoadersOfUserData()
{
    // The self pupil loader is left out because `SelfPupilDataLoad` drops the data itself and then
    // needs the waiting chain to restart it. Games and subjects wait for general data, which a
    // change of user does not touch.
    for (PartialLoader* loader : {&m_pupilProfileLoader, &m_ownRewardsLoader, &m_reportCardLoader})
        loader->Reset();
}

void QEL3PlayerProfile::ResetLoadersOfSession()
{
    // Together with the three below, this covers all six loaders, so nobody from the ended session
    // is called back.
    ResetLoadersOfUserData();
    for (PartialLoader* loader : {&m_selfPupilDataLoader, &m_gamesLoader, &m_subjectsLoader})
        loader->Reset();
}

void QEL3PlayerProfile::RestartLoadersOfGeneralData()
{
    // Idle loaders and those between two loads are left alone. The report card loader is here for
    // its first step, the curriculums, though it is also reset with the user data because of the
    // duty.
    for (PartialLoader* loader : {&m_gamesLoader, &m_subjectsLoader, &m_reportCardLoader})
        loader->RestartIfStalled();
}

} // namespace orbisk::qel3
