/*
 * Takes a player profile from a load request to its report: the general, public and private data
 * load one after another, then the pupil's duty is chosen if that is enabled, and an avatar still
 * loading is waited for. Steps that have to wait are bound to the current load number, so one left
 * over from an earlier load does nothing. The end passes through the main thread dispatcher to
 * EndLoad, which resets the state and then calls the listeners. Load has to come first, as it sets
 * the number and flags that the stages read.
 */
#include "connection/servers/server_selector.h"
#include "core/containers/json_container.h"
#include "core/factory.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/player/loading_settings.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "data/schools/school_tables.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "profile/player/qel3_player_profile.h"

namespace orbisk::qel3 {
namespace {

template <class... Args>
void DebugLog(std::string_view pattern, const Args&... arguments)
{
    // With the constant off nothing is formatted or logged, but the caller still evaluates the
    // arguments, so a costly one such as ToJson is paid for either way.
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogWarning(Format(pattern, arguments...));
}

} // namespace

bool QEL3PlayerProfile::IsReady() const
{
    if (m_isLoading || !Auth::Instance().IsLoggedIn())
        return false;
    const IDownloadable<>* const parts[] = {m_generalData.get(), m_publicData.get(), m_privateData.get()};
    for (const IDownloadable<>* part : parts) {
        // A missing or disposed part is warned about, while one that is merely not loaded yet
        // gives a silent false.
        if (!part || part->IsDisposed()) {
            LogWarning("Player profile not ready for ready checking");
            return false;
        }
        if (!part->IsReady())
            return false;
    }
    return true;
}

void QEL3PlayerProfile::Load(const Loaded<IPlayerProfile>& success, const LoadingFailed<IPlayerProfile>& fail)
{
    DebugLog("Start loading profile. IsLoading = {0}, IsLoggedIn = {1}, IsDoneTasksLoadingEnabled = {2}", m_isLoading,
             Auth::Instance().IsLoggedIn(), Checked(m_userDataLoading)->IsDoneTasksLoadingEnabled());
    // Ready data may still come from a load that failed or was aborted, so the flag picks the
    // callback, which is called before this returns.
    if (IsReady()) {
        (m_wasAborted ? fail : success)(*this);
    } else if (m_isLoading) {
        // These join the load under way instead of starting a second one, and are dropped when it
        // ends or is aborted.
        OnLoaded.Add(success);
        OnLoadingFailed.Add(fail);
    } else {
        m_actionOnLoadedOnce = success;
        m_actionOnFailedOnce = fail;
        Load();
    }
}

void QEL3PlayerProfile::Load()
{
    if (Checked(m_isLoading))
        return;
    SetUsername(SessionUsername());
    if (!Auth::Instance().IsLoggedIn())
        return;
    // The number and the flags are set before stage 1, because parts that are ready carry control
    // on through the next stages within this same call.
    ++m_loadNumber;
    m_wasAborted = false;
    m_isLoading = true;
    KilnMainThreadDispatcher::Enqueue({this, [this] { OnLoadingStarted.Raise(*this); }});
    LoadStage1();
}

bool QEL3PlayerProfile::Abort()
{
    if (!m_isLoading)
        return false;
    m_generalData->Abort();
    m_publicData->Abort();
    m_privateData->Abort();
    // The load number stays as it is, so a pending step of this load still runs and meets this
    // flag in EnterStage or EndLoad. The listeners are dropped without a call.
    m_wasAborted = true;
    m_isLoading = false;
    ForgetLoadListeners();
    return true;
}

void QEL3PlayerProfile::LoadStage1()
{
    if (!EnterStage(1))
        return;
    SetProgress01(0);
    LoadThen(1, m_generalData, &QEL3PlayerProfile::LoadStage2);
}

void QEL3PlayerProfile::LoadStage2()
{
    if (!EnterStage(2))
        return;
    SetProgress01(0.2F);
    LoadThen(2, m_publicData, &QEL3PlayerProfile::LoadStage3);
}

void QEL3PlayerProfile::LoadStage3()
{
    if (!EnterStage(3))
        return;
    SetProgress01(0.4F);
    if (!m_privateData->IsReady())
        DebugLog("Start Load PrivateData");
    LoadThen(3, m_privateData, &QEL3PlayerProfile::LoadStage4);
}

void QEL3PlayerProfile::LoadStage4()
{
    if (!EnterStage(4))
        return;
    SetProgress01(0.6F);
    if (m_userDataLoading->IsDutiesLoadingEnabled())
        LoadStage5();
    else
        LoadStage6();
}

void QEL3PlayerProfile::LoadStage5()
{
    if (!EnterStage(5))
        return;
    // Both outcomes are bound before the selection starts, so if another load begins meanwhile,
    // neither has any effect on it.
    SelectPupilDuty({this, [next = StepOfThisLoad(&QEL3PlayerProfile::LoadStage6),
                            fail = StepOfThisLoad(&QEL3PlayerProfile::OnLoadingFailedHandler)](bool success) {
                         KilnMainThreadDispatcher::Enqueue(success ? next : fail);
                     }});
}

void QEL3PlayerProfile::LoadStage6()
{
    EnterStage(6); // An aborted load goes on from here, and ends without a report.
    const auto avatar = m_publicData->Avatar();
    // Only an avatar that is already loading is waited for, and its failure fails the whole load.
    // With no avatar, or one that is not loading, the load goes straight to its end.
    if (!avatar || !avatar->IsLoading())
        return DoOnAvatarLoaded();
    avatar->Load({this, StepOfThisLoad(&QEL3PlayerProfile::DoOnAvatarLoaded)},
                 {this, StepOfThisLoad(&QEL3PlayerProfile::PostFailure)});
}

void QEL3PlayerProfile::DoOnAvatarLoaded()
{
    DebugLog("Avatar loaded - call OnLoadedHandler");
    KilnMainThreadDispatcher::Enqueue(StepOfThisLoad(&QEL3PlayerProfile::OnLoadedHandler));
    SetProgress01(1);
}

bool QEL3PlayerProfile::EnterStage(int stage) const
{
    DebugLog("LoadStage{0}, m_wasAborted = {1}", stage, m_wasAborted.load());
    return !m_wasAborted;
}

template <class Data>
void QEL3PlayerProfile::LoadThen(int stage, std::shared_ptr<Data> data, Step next)
{
    // Ready data goes on at once: with all three parts ready, stage 1 reaches stage 4 in one chain
    // of calls.
    if (data->IsReady())
        return (this->*next)();
    // Judged by the data and not by the report, since an earlier listener may have loaded it after all.
    const auto onEnd = [stage, goOn = StepOfThisLoad(next),
                        fail = StepOfThisLoad(&QEL3PlayerProfile::PostFailure)](Data& ended) {
        const bool success = !ended.IsDisposed() && ended.IsReady();
        DebugLog("LoadingStage{0}{1}", stage, success ? "Success" : "Failed");
        (success ? goOn : fail)();
    };
    data->Load({this, onEnd}, {this, onEnd});
}

Callback<> QEL3PlayerProfile::StepOfThisLoad(Step step)
{
    // The number is copied when the step is made and compared when it runs. A step made in load 3
    // does nothing once load 4 has begun, or once EndLoad has raised the number, so a second
    // report cannot end the same load again.
    return {this, [this, step, load = m_loadNumber] {
                if (load == m_loadNumber)
                    (this->*step)();
            }};
}

void QEL3PlayerProfile::PostFailure()
{
    KilnMainThreadDispatcher::Enqueue(StepOfThisLoad(&QEL3PlayerProfile::OnLoadingFailedHandler));
}

void QEL3PlayerProfile::SetProgress01(float progress)
{
    if (std::exchange(m_progress, progress) != progress)
        KilnMainThreadDispatcher::Enqueue({this, [this] { OnLoadingProgress.Raise(*this, nullptr); }});
}

void QEL3PlayerProfile::OnLoadedHandler()
{
    DebugLog("QEL3PlayerProfile.OnLoadedHandler m_wasAborted = {0}", m_wasAborted.load());
    EndLoad(true);
}

void QEL3PlayerProfile::OnLoadingFailedHandler()
{
    DebugLog("QEL3PlayerProfile.OnLoadingFailedHandler");
    EndLoad(false);
}

void QEL3PlayerProfile::EndLoad(bool success)
{
    // Everything is settled before the first call, so that a listener can start the next load.
    const Callback<IPlayerProfile&> once = success ? m_actionOnLoadedOnce : m_actionOnFailedOnce;
    // Copied, because GiveUpLoad empties the originals.
    const auto listeners = (success ? OnLoaded : OnLoadingFailed).Handlers();
    const bool wasAborted = m_wasAborted;
    GiveUpLoad();
    // A failure sets the flag too, so a later Load with callbacks that finds the data ready
    // answers with its fail callback. Starting a new load clears it.
    m_wasAborted = wasAborted || !success;
    if (wasAborted)
        return;
    if (success && once)
        DebugLog("Call action m_actionOnLoadedOnce");
    once(*this);
    if (success)
        DebugLog(listeners.empty() ? "OnLoaded handler empty" : "Call OnLoaded event");
    for (const auto& listener : listeners)
        listener(*this);
}

void QEL3PlayerProfile::ForgetLoadListeners()
{
    m_actionOnLoadedOnce = {};
    m_actionOnFailedOnce = {};
    OnLoaded.Clear();
    OnLoadingFailed.Clear();
}

void QEL3PlayerProfile::GiveUpLoad()
{
    ++m_loadNumber;
    m_isLoading = false;
    ForgetLoadListeners();
}

void QEL3PlayerProfile::SelectPupilDuty(Callback<bool> onEnded)
{
    m_dutySelection.Start({this, &QEL3PlayerProfile::TakePupilDuty}, onEnded);
}

bool QEL3PlayerProfile::TakePupilDuty()
{
    const ServerInfo server = ServerSelector::Instance().Current();
    if (!server.Userdata().ContainsKey(Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY)) {
        LogError("No duty can be selected: the server names no target school");
        return false;
    }
    const std::string school = server.Setting(Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY);
    DebugLog("Selected schoolUUID = {0}", school);

    const auto table = m_publicData ? m_publicData->Duties() : nullptr;
    const auto duties = table ? table->GetDutyBySchool(school) : std::nullopt;
    if (!duties) {
        LogError("No duty can be selected: the user's duties are not loaded");
        return false;
    }
    // Having no duties is still a success: the load goes on and m_pupilInfo keeps what it held.
    // Otherwise the first duty in the list is taken.
    if (duties->empty()) {
        DebugLog("No DUTIES FOUND");
    } else {
        m_pupilInfo = Factory::Instance().CreatePupilProfile(*this, (*duties)[0]);
        DebugLog("PupilInfo = Factory.Instance.CreatePupilProfile - {0}", (*duties)[0]->ToJson());
    }
    SetProgress01(0.8F);
    return true;
}

} // namespace orbisk::qel3
