/*
 * Shows one task in detail: its game, texts, status, rewards and steps.
 * SetDescriptionTaskPreviewInfo() does the full fill, while the events that Subscribe() hooks up
 * refresh only the status and the steps of the task on show. StartInit() ties those subscriptions
 * to the sign-in, and a small coroutine bridges the time until the profile has its private data.
 * Steps come from the pupil's instance of the task if there is one and from the template
 * otherwise, and their row items are reused from fill to fill.
 */
#include "hub/content/details/detail_task_info_panel_ui.h"

#include "app_services/options/game_options.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/content/tasks/task_previews.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/routine_manager.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shell/themes/qel_icons.h"
#include "platform/log.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "ui/cards/textures_runtime_cache.h"

namespace orbisk {
namespace {

using qel3::PlayerProfile;
using qel3::RewardPayload;
using qel3::TaskStatus;

// The owner login of a task is the key of its game in the catalogue. The result is null while the
// general data is missing, so callers check it.
std::shared_ptr<qel3::GameDescriptionData> GameOf(const qel3::TaskContainer& task)
{
    const auto general = PlayerProfile::Instance().GeneralData();
    return general ? general->GamesData()->Item(task.OwnerLogin()) : nullptr;
}

} // namespace

void SubTaskItemBase::SetDescription(const std::string& text)
{
    m_subtask_DescriptionLabel->SetText(text);
}

void SubTaskItemBase::SetStatus(TaskStatus status)
{
    // Only a finished step gets the mark; failed, active and inactive ones look alike here.
    m_subtask_IconCompleteSprite->SetActive(status == TaskStatus::Success);
}

void DetailTaskInfoPanelUI::StartInit()
{
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLoggedIn.Add(this, &DetailTaskInfoPanelUI::Subscribe);
    auth.OnSessionRestored.Add(this, &DetailTaskInfoPanelUI::Subscribe);
    auth.OnLogout.Add(this, &DetailTaskInfoPanelUI::Unsubscribe);
    auth.OnSessionBroke.Add(this, &DetailTaskInfoPanelUI::Unsubscribe);
    // An open task reads on in the new language.
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, [this] {
        // A full fill with the same task, because the name, description, subject and steps all
        // hold text picked by language.
        if (task)
            SetDescriptionTaskPreviewInfo(task);
    });
    // A session that is already open raised its event before the handlers above were added.
    if (auth.IsLoggedIn())
        Subscribe();
}

// Reached from the sign-in events, from the waiting routine and from each fill while signed in,
// hence AddUnique throughout: repeated calls must not stack handlers.
void DetailTaskInfoPanelUI::Subscribe()
{
    // The lists exist once the profile has its private data, which follows the sign-in.
    const auto privateData = PlayerProfile::Instance().PrivateData();
    if (!privateData) {
        // The routine calls this method again once the data is there, and the lists are hooked up
        // on that second pass.
        RoutineManager::Instance()->StartTask(WaitPrivateDataRoutine(this));
        return;
    }
    privateData->Tasks()->OnLoaded.AddUnique(this, &DetailTaskInfoPanelUI::UpdateStatus);
    privateData->DoneTasks()->OnLoaded.AddUnique(this, &DetailTaskInfoPanelUI::UpdateStatus);
    qel3::TaskInstanceContainer::OnSubtaskChangeSuccess().AddUnique(this, &DetailTaskInfoPanelUI::UpdateSubtasks);
}

// Takes the page as a Ref, because the page can be destroyed between two frames; it is tested
// again after each wait.
Task DetailTaskInfoPanelUI::WaitPrivateDataRoutine(Ref<DetailTaskInfoPanelUI> page)
{
    while (page && qel3::Auth::Instance().IsLoggedIn() && !PlayerProfile::Instance().PrivateData())
        co_await NextFrame();
    // The loop also ends when the page is gone or the pupil has signed out, and in neither case
    // may it subscribe.
    if (page && qel3::Auth::Instance().IsLoggedIn())
        page->Subscribe();
}

void DetailTaskInfoPanelUI::Unsubscribe()
{
    // The two lists belong to the private data and can be reached only while it exists. The
    // sub-task event is static, so it is released in either case.
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        privateData->Tasks()->OnLoaded.RemoveAll(this);
        privateData->DoneTasks()->OnLoaded.RemoveAll(this);
    }
    qel3::TaskInstanceContainer::OnSubtaskChangeSuccess().RemoveAll(this);
}

TaskStatus DetailTaskInfoPanelUI::GetStatus(const qel3::TaskContainer& taskTemplate)
{
    // A task the pupil has no instance of counts as Inactive.
    const auto instance = TaskTemplatePreviewLogic::TryFindingInstence(taskTemplate);
    return instance ? instance->Payload()->Status() : TaskStatus::Inactive;
}

QColor DetailTaskInfoPanelUI::StatusColor(TaskStatus status)
{
    switch (status) {
    case TaskStatus::Failed:
        return {255, 0, 0};
    case TaskStatus::Success:
        return {255, 0, 255};
    case TaskStatus::Active:
        return {0, 255, 0};
    case TaskStatus::Inactive:
        return {128, 128, 128};
    default:
        // A default QColor is an invalid colour, which a caller can tell with isValid().
        return {};
    }
}

void DetailTaskInfoPanelUI::ShowStatus(TaskStatus status)
{
    // Throws if a status has no key in the map of the tasks page, so the two must be kept in step.
    m_taskStatusLabel->SetTextKey(TasksViewPanelUI::StatusesLocalizationKeys().at(status));
    // The badge takes the theme's look of the status, as on the list's cards.
    m_taskStatusBadge->setProperty("taskStatus", static_cast<int>(status));
}

// Runs when either task list has loaded. Texts and rewards come from the template and are left as
// they are.
void DetailTaskInfoPanelUI::UpdateStatus()
{
    if (!task)
        return;
    ShowStatus(GetStatus(*task));
    UpdateSubtasks();
}

void DetailTaskInfoPanelUI::SetDescriptionTaskPreviewInfo(std::shared_ptr<qel3::TaskContainer> newTask)
{
    // Set before anything else, as the methods below read the member. A null task leaves the
    // widgets untouched and makes later status and step updates return early.
    task = std::move(newTask);
    if (!task)
        return;
    // Makes sure the lists of the present private data are the ones listened to, before the status
    // is read from them.
    if (qel3::Auth::Instance().IsLoggedIn())
        Subscribe();
    TaskInfoUIUpdate();
    ShowStatus(GetStatus(*task));

    // The subject key is tested first, so a reward with both keys counts as experience. The last
    // reward of a kind wins: with experience A, experience B and money, B and the money are shown
    // in full, and A only lights the sprite for other rewards further down.
    std::shared_ptr<RewardPayload> experience;
    std::shared_ptr<RewardPayload> money;
    const auto rewards = task->Payload()->Rewards();
    for (const auto& reward : rewards) {
        if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID))
            experience = reward;
        else if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_MONEY_AMOUNT))
            money = reward;
    }
    // Stays null without an experience reward, without a subject id, before the general data is
    // there, or when the id is not in the list. The subject label, the line's colour and the
    // experience block all follow from it.
    std::shared_ptr<qel3::StudySubjectPayload> subject;
    if (experience) {
        const auto id = TaskPreviewContentUpdater::GetSubjectID(*experience);
        const auto general = PlayerProfile::Instance().GeneralData();
        if (id && general && general->Subjects()->Contains(*id))
            subject = general->Subjects()->Item(*id)->Payload();
    }
    if (subject) {
        m_taskSubjectLabel->SetText(subject->Name()[CurrentHubLanguage()]);
        const auto parents = subject->Parents();
        const ColorManager* colors = ColorManager::Instance();
        // As on the game's page, a subject with parents is coloured by the first of them.
        const int themeId = parents.empty() ? subject->Id() : parents.front()->Id();
        if (colors)
            m_discipline_line_sprite->SetColor(colors->GetColorItemByID(themeId).sub_color);
        // A subject is found only through the experience reward, so that pointer cannot be null in
        // this branch.
        m_ExpLabel->SetText(experience->Item(RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT));
        if (QELIcons::Atlas())
            QELIcons::GetIcon(*subject).ApplyTo(*m_ExpIconSprite);
        // Until the atlas is there, the default picture takes the subject's colour.
        if (colors)
            m_ExpIconSprite->SetColor(colors->GetColorItemByID(themeId).sub_icon_2_color);
    } else {
        m_taskSubjectLabel->SetText("");
        // Neutral grey replaces the colour that an earlier task's subject may have left on the
        // line.
        m_discipline_line_sprite->SetColor(QColor(128, 128, 128));
    }
    m_Exp_obj->SetActive(subject != nullptr);
    // The steps of the task shown before go, even while this one's are still on their way.
    m_progress_container_widget->SetActive(false);
    // Switches the container on again if there are rows; when the instance has still to load, it
    // returns early and the container stays hidden until then.
    UpdateSubtasks();

    const HubFacts* hub = HubFacts::Current();
    if (hub && hub->IsSCHexist())
        m_CoinsIconSprite->SetSpriteName("stone_128");
    else if (hub && hub->IsDMDexist())
        m_CoinsIconSprite->SetSpriteName("crystal");
    // The sprite above is chosen by the hub's currency alone; whether the block shows depends on
    // the task.
    m_Coins_obj->SetActive(money != nullptr);
    if (money)
        m_CoinsLabel->SetText(money->Item(RewardPayload::USERDATA_KEY_MONEY_AMOUNT));
    // Compares pointers, not contents: whatever reward was not picked as experience or money above
    // counts as another one.
    const bool hasOthers = std::ranges::any_of(rewards, [&](const auto& r) { return r != experience && r != money; });
    m_TemplateReward_sprite->SetActive(hasOthers);
}

void DetailTaskInfoPanelUI::TaskInfoUIUpdate()
{
    if (const auto game = GameOf(*task)) {
        const auto& icon = game->Icon();
        const auto bytes = icon->TextureHD();
        // An icon that is ready but has no HD bytes is not requested again.
        if (bytes)
            m_gameIconTexture->SetImage(TexturesRuntimeCache::Get(ByteView(*bytes)));
        // The catalogue keeps only the icons used lately; one let go is loaded again, and shown then.
        else if (!icon->IsReady())
            icon->Load({this, [this] { TaskInfoUIUpdate(); }}, {});
        m_gameNameTaskLabel->SetText(game->Name()[CurrentHubLanguage()]);
    }
    m_taskNameLabel->SetText(task->Payload()->Name()[CurrentHubLanguage()]);
    m_taskDescriptionLabel->SetText(task->Payload()->Description()[CurrentHubLanguage()]);
}

// Rebuilds all rows on each call, so it can serve as the handler for a loaded instance, a changed
// step and a fetched step alike.
void DetailTaskInfoPanelUI::UpdateSubtasks()
{
    if (!task)
        return;
    // The pupil's own sub-tasks when there is an instance, the template's otherwise.
    std::vector<std::pair<std::string, TaskStatus>> rows;
    if (const auto instance = TaskTemplatePreviewLogic::TryFindingInstence(*task)) {
        // A reloaded list brings a new copy of the instance, whose steps follow; until then the rows stay as they are.
        auto& payload = *instance->Payload();
        if (!payload.IsReady()) {
            // Subscribed before Load(), so that a load that finishes at once is heard too. A load
            // already under way is not started twice; its end brings this method back.
            payload.OnLoaded.AddUnique(this, &DetailTaskInfoPanelUI::UpdateSubtasks);
            if (!payload.IsLoading())
                payload.Load();
            return;
        }
        for (const auto& listed : payload.Subtasks()) {
            // A step that changed on the server is fetched again, and its new copy is the one to show; until it has
            // arrived, the copy of the list stands in.
            const auto cached = qel3::TaskInstanceContainer::GetFromCacheOnDownload(
                listed->UUID(), {this, &DetailTaskInfoPanelUI::UpdateSubtasks},
                {this, [] { LogInfo("DetailTaskInfoPanelUI DoSubtaskReloadFailed sub_task"); }});
            const auto& subtask = cached ? cached : listed;
            rows.emplace_back(subtask->Payload()->Description()[CurrentHubLanguage()], subtask->Payload()->Status());
        }
    } else {
        // Template steps have no status of their own and take the task's. There is no instance in
        // this branch, so that is Inactive and no row carries the completion mark.
        const TaskStatus status = GetStatus(*task);
        for (const auto& subtask : task->Payload()->Subtasks())
            rows.emplace_back(subtask->Description()[CurrentHubLanguage()], status);
    }
    // The list of row items grows and never shrinks. With 5 items and 3 rows, items 0 to 2 are
    // filled and 3 and 4 hidden; a later task with 7 rows adds 2 more.
    while (subtask_list.size() < rows.size())
        subtask_list.emplace_back(&Instantiate<SubTaskItemBase>(template_subtask, *subtask_table));
    for (std::size_t i = 0; i < subtask_list.size(); ++i) {
        // An item that has been destroyed keeps its place in the list and is passed over.
        if (!subtask_list[i])
            continue;
        subtask_list[i]->Object().SetActive(i < rows.size());
        if (i < rows.size()) {
            subtask_list[i]->SetDescription(rows[i].first);
            subtask_list[i]->SetStatus(rows[i].second);
        }
    }
    m_progress_container_widget->SetActive(!rows.empty());
    // Comes after the loop, because the layout has to follow which items are now active.
    subtask_table->Reposition();
}

void DetailTaskInfoPanelUI::SetScrollViewToStart()
{
    // Left to the caller: a fill does not move the scroll, so a language change keeps the pupil's
    // place in the text.
    m_scroll_view->ResetPosition();
}

void DetailTaskInfoPanelUI::DoGameDetailPressed()
{
    if (!task)
        return;
    // Nothing is raised when the game is not known, so listeners get a game that is not null.
    if (const auto game = GameOf(*task))
        OnGameDetailPressed.Raise(game);
}

} // namespace orbisk
