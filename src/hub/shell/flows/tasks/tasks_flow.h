#pragma once

#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <memory>
#include <string>

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
} // namespace qel3

class BannerManager;

/// The tasks page: opening it from the profile menu, or for the tasks of one catalogue entry, and the loads of an
/// entry's tasks and of the pupil's own that stand behind it. It keeps no state between presses: the entry whose tasks
/// are wanted is kept only while the pupil's own rewards load. The hub owns one. Main thread only.
class TasksFlow : public Owner {
public:
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;

    explicit TasksFlow(BannerManager& hub);
    ~TasksFlow() override;

    /// Subscribes to the menu's entry that opens the tasks; called once, when the hub starts.
    void Wire();

    /// Lists every task, whatever an entry's details had filtered.
    void OnProfileTasksPressed();
    /// Loads the tasks of one catalogue entry once the pupil's own rewards have come, and lists only those; nothing
    /// opens if the rewards fail.
    void OnDescriptionGameFilterAllTasks(const GamePtr& game);
    /// The end of the rewards' load: on success the kept entry's tasks open; either way the entry is let go.
    void OwnRewardsLoadedSeccess();
    void OwnRewardsLoadedFailed();
    Task DescriptionGameFilterAllTaskCoroutine(GamePtr game);
    /// Opens the tasks page, stopping the page that was opening.
    void ShowTasks();
    Task ShowTasksCoroutine();
    /// Shows the top bar, the background and the tasks view, across the whole width, over the games view and the card.
    void CompleteShowTasks();

    /// Loads an entry's tasks and the pupil's own, behind the busy panel.
    Task LoadSubjectsTaskCoroutine(std::string gameTechName);
    Task LoadPlayerProfileCoroutine(std::string gameTechName);
    /// Waits for the entry's description and each of its tasks; ends early if the entry is unknown, its load fails,
    /// or a sign-out disposes it.
    Task LoadTasksForGameCoroutine(std::string gameTechName);
    /// The ends of the entry's description load that `LoadTasksForGameCoroutine` starts: a success changes nothing,
    /// and a failure ends the wait at once.
    void DoTaskLoaded(qel3::GameDescriptionData& entry);
    void DoTaskLoadingFailed(qel3::GameDescriptionData& entry);
    /// Starts the load of every entry's tasks that has not begun.
    Task LoadAllTasksCoroutine();
    /// Keeps the busy panel up until the games list has loaded.
    Task LoadTaskInfoCoroutine();
    /// Shows the busy panel and leaves it up.
    Task LoadPlayerProfileForReportCardCoroutine();
    /// The ends of a load of the pupil's task list started outside these flows: each only logs.
    void DoOnDoneTasksLoaded();
    void DoOnDoneTasksLoadingFailed();

private:
    BannerManager& m_hub;
    /// The entry whose tasks wait for the pupil's own rewards; null between presses.
    GamePtr m_tempGame;
    /// Set by the last description load that `LoadTasksForGameCoroutine` started, when it failed.
    bool m_isTaskLoadFailed = false;
};

} // namespace orbisk
