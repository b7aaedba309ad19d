/*
 * Follows the loads of the done tasks' table and passes their uuids to the hub's observer. The
 * first load after the observer was reset is the baseline and goes in as old; at later loads each
 * task goes in as new once its payload is prepared. Whether there is a baseline is kept in the
 * observer and not here, so `Forget` only has to deinitialise it.
 */
#include "profile/player/done_tasks_watcher.h"

#include "core/loading/preparer.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/private_items.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/text/format.h"
#include "profile/player/hub_observer.h"

namespace orbisk::qel3 {
namespace {

std::string Timed(std::string_view step)
{
    return Format("Vistal {0} at : {1}", step, static_cast<float>(MainLoop::Instance().GameTime().count()));
}

void LogOutcome(std::string_view step, const ITasksData& doneTasks)
{
    LogInfo(Format("{0}, PlayerProfile.Instance.PrivateData.DoneTasks.IsLoading = {1}", Timed(step),
                   doneTasks.IsLoading()));
}

} // namespace

void DoneTasksWatcher::Watch(const std::shared_ptr<ITasksData>& doneTasks)
{
    LogInfo(Timed("LoadDoneTasks"));
    if (!doneTasks) {
        return LogError(Timed("LoadDoneTasks PlayerProfile.Instance.PrivateData == null || "
                              "PlayerProfile.Instance.PrivateData.DoneTasks == null"));
    }
    if (doneTasks->IsReady())
        return LogInfo(Timed("LoadDoneTasks IsReady"));

    const bool isLoading = doneTasks->IsLoading();
    LogInfo(Timed(isLoading ? "LoadDoneTasks IsLoading" : "LoadDoneTasks start Load"));
    // Subscribed before `Load`, so that an outcome raised inside that call is not missed.
    // `AddUnique` keeps a repeated `Watch` from reporting twice.
    doneTasks->OnLoaded.AddUnique(this, &DoneTasksWatcher::LoadingDoneTasksSuccess);
    doneTasks->OnLoadingFailed.AddUnique(this, &DoneTasksWatcher::LoadingDoneTasksFailed);
    if (!isLoading)
        doneTasks->Load();
}

void DoneTasksWatcher::Forget()
{
    LogInfo(Timed("VistalAbort()"));
    if (IDoneQuestObserver* quests = HubObserver::Instance().DoneQuests())
        quests->DeInit();
}

void DoneTasksWatcher::LoadingDoneTasksSuccess(ITasksData& doneTasks)
{
    LogOutcome("LoadingDoneTasksSuccess", doneTasks);
    IDoneQuestObserver* quests = HubObserver::Instance().DoneQuests();
    if (!quests)
        return;
    if (quests->IsInited()) {
        // Nothing is compared with the previous load: after a baseline of A and B, a load of A, B
        // and C hands over all three, and the observer has to tell which are really new.
        for (const auto& task : doneTasks.All())
            AnnounceOncePrepared(*task, doneTasks);
        return;
    }
    quests->Init();
    // One line for them all: a large school's pupil has done thousands, and a line each held the screen.
    const auto all = doneTasks.All();
    LogInfo(Format("Vistal LoadingDoneTasksSuccess old done tasks : {0}", all.size()));
    for (const auto& task : all)
        quests->AddAsOld(task->UUID());
}

void DoneTasksWatcher::LoadingDoneTasksFailed(ITasksData& doneTasks)
{
    LogOutcome("LoadingDoneTasksFailed", doneTasks);
}

void DoneTasksWatcher::AnnounceOncePrepared(const TaskInstanceContainer& task, ITasksData& doneTasks)
{
    // The uuid is copied so that the callback does not depend on `task`. The observer is looked up
    // again when it runs, and a `Forget` in the meantime makes it drop the announcement.
    const auto announce = [uuid = task.UUID(), &doneTasks] {
        // The details may arrive after their user has gone.
        IDoneQuestObserver* quests = HubObserver::Instance().DoneQuests();
        if (doneTasks.IsDisposed() || !quests || !quests->IsInited())
            return;
        LogInfo("Vistal LoadingDoneTasksSuccess check task : " + uuid);
        quests->AddAsNew(uuid);
    };
    // A failed preparation needs no retry here, since the next load goes through the whole table
    // again.
    const auto leaveToTheNextReload = [] {};
    Preparer(task.Payload()).Prepare({&doneTasks, announce}, {&doneTasks, leaveToTheNextReload});
}

} // namespace orbisk::qel3
