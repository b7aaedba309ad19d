#include "app_services/localization/localize.h"
#include "core/service/auth.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "school_server/demo/demo.h"

namespace orbisk::test {
namespace {

TasksViewPanelUI* Tasks()
{
    return BannerManager::Instance()->tasks_view_panel_ui.get();
}

class PupilPages : public Journey {
protected:
    /// Signs in on the hub's own form, opened from the top bar, and waits for the sign-in's loads to end.
    void SignIn() { LaunchAndSignIn(school::demo::PUPIL); }

    static QQuickItem& FirstCard()
    {
        const auto cards = Tasks()->GetTaskFilter()->FilteredItems();
        return cards[0]->Preview()->Object();
    }
};

TEST_F(PupilPages, TasksLeadToTheirDetailsAndToTheirGameAndBack)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table"));
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    EXPECT_GT(Tasks()->GetTaskFilter()->FilteredCount(), 0);
    RunFor(1s);
    Screenshot("tasks_landscape");

    Click(FirstCard());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    EXPECT_TRUE(IsShown("BannerTopPanel/Back"));
    RunFor(1s);
    Screenshot("task_detail_landscape");

    Click("DetailTaskInfoPanel/Game");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DescriptionGameInfoPanel"));
    EXPECT_TRUE(IsShown("DetailTaskInfoPanel/Name"));
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DetailTaskInfoPanel"));
    EXPECT_TRUE(IsShown("TaskViewPanel/Table"));

    // Only the done tasks under "Done".
    Click("TaskViewPanel/TaskStatus");
    ASSERT_TRUE(WaitForShown("OmniSelector/List"));
    Screenshot("task_status_list");
    Click("OmniSelector/Outside");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    Click("TaskViewPanel/TaskStatus");
    ASSERT_TRUE(WaitForShown("OmniSelector/List"));
    const auto& statuses = FilterForOmniSelectorManager::Instance()->task_status_filter;
    ASSERT_NE(statuses.GetItemObjectByIndex(2), nullptr);
    EXPECT_EQ(statuses.GetItemObjectByIndex(2)->objectName(), "Row2");
    EXPECT_EQ(statuses.GetItemObjectByIndex(-1), nullptr);
    EXPECT_EQ(statuses.GetItemObjectByIndex(statuses.GetListCount()), nullptr);
    Click("OmniSelector/List/Row2");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    EXPECT_EQ(Tasks()->task_status_main_label->Text(), Localize("task_status_success_key"));
    const int done = Tasks()->GetTaskFilter()->FilteredCount();
    EXPECT_GT(done, 0);
    EXPECT_LT(done, Tasks()->GetTaskFilter()->TotalCount());

    Resize(720, 1280);
    Tasks()->FilterByStatus(qel3::TaskStatus::Undefined);
    RunFor(1s);
    Screenshot("tasks_portrait");
    Click(FirstCard());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    RunFor(1s);
    Screenshot("task_detail_portrait");

    // A broken session leaves nothing of the pupil's cards, as a sign-out does.
    qel3::Auth::Instance().BreakSession();
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() == nullptr; }));
    EXPECT_TRUE(ReportCardPanelUI::Instance()->RootRows().empty());
}

TEST_F(PupilPages, AGamesQuestsListOnlyItsTasks)
{
    SignIn();
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
    Click("DescriptionGameInfoPanel/Quests");
    ASSERT_TRUE(WaitUntil([] {
        const TasksPreviewFilter* filter = Tasks()->GetTaskFilter();
        return filter && Tasks()->Object().IsActive() && filter->FilteredCount() > 0;
    }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    for (const auto& card : Tasks()->GetTaskFilter()->FilteredItems())
        EXPECT_TRUE(card->CheckGameTechName("star_counter"));
    EXPECT_LT(Tasks()->GetTaskFilter()->FilteredCount(), Tasks()->GetTaskFilter()->TotalCount());
    RunFor(1s);
    Screenshot("tasks_of_a_game");
}

TEST_F(PupilPages, ATaskThatTheServerCompletesShowsItsNewStatusLive)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    Tasks()->FilterByStatus(qel3::TaskStatus::Active);
    ASSERT_GT(Tasks()->GetTaskFilter()->FilteredCount(), 0);
    const auto card = Tasks()->GetTaskFilter()->FilteredItems()[0];
    const auto& taskTemplate = static_cast<const TaskTemplatePreviewLogic&>(*card).GetTaskContainer();
    const auto instance = TaskTemplatePreviewLogic::TryFindingInstence(*taskTemplate);
    ASSERT_TRUE(instance);
    Click(card->Preview()->Object());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    const std::string done = Localize("detail_task_status_success");
    const auto detailStatus = [this] { return Find<DetailTaskInfoPanelUI>().m_taskStatusLabel->Text(); };
    const auto cardStatus = [&] { return static_cast<TaskPreviewComponent*>(card->Preview())->labelStatus->Text(); };
    EXPECT_NE(detailStatus(), done);
    EXPECT_NE(cardStatus(), done);

    // The sign-in does not await the done tasks, and a notice that comes before the client has found that list is not
    // matched to it.
    const auto privateData = qel3::PlayerProfile::Instance().PrivateData();
    ASSERT_TRUE(WaitUntil([&] { return privateData->Tasks()->IsReady() && privateData->DoneTasks()->IsReady(); }));
    Server().CompleteTask(school::demo::PUPIL, instance->UUID());
    EXPECT_TRUE(WaitUntil([&] { return detailStatus() == done && cardStatus() == done; }));
    EXPECT_TRUE(card->CheckTaskStatus(qel3::TaskStatus::Success));
}

TEST_F(PupilPages, TheReportCardListsTheSubjectsAndATapFiltersThePageBesideIt)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitForShown("ReportCardPanel/Rows"));
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->RootRows().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    Screenshot("report_card_landscape");

    const auto& rows = ReportCardPanelUI::Instance()->RootRows();
    // The highest id first.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i - 1]->CategoryInfo()->Id(), rows[i]->CategoryInfo()->Id());
    // Locked, the rows take no press.
    ReportCardPanelUI* card = ReportCardPanelUI::Instance();
    card->LockAllButtons();
    Click(rows.front()->Object());
    RunFor(0.3s);
    EXPECT_EQ(BannerManager::Instance()->GetCurrentSelectedSubject(), nullptr);
    card->UnLockAllButtons();
    RunFor(1s);
    Click(rows.front()->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() != nullptr; }));
    RunFor(1s);
    Screenshot("report_card_subject");

    // Folding hides a subject's parts; a second tap within the press lock is ignored.
    const auto& root = rows.front();
    ASSERT_FALSE(root->SubCategories().empty());
    const std::string fold = "ReportCardPanel/Rows/Subject" + std::to_string(root->CategoryInfo()->Id()) + "/Fold";
    Click(fold);
    EXPECT_FALSE(root->SubCategoriesIsShow());
    EXPECT_FALSE(root->SubCategories().front()->Object().IsActive());
    Click(fold);
    EXPECT_FALSE(root->SubCategoriesIsShow());
    RunFor(1s);
    Click(fold);
    EXPECT_TRUE(root->SubCategoriesIsShow());

    // A subject is found among the subjects and among their parts.
    const auto& part = root->SubCategories().front();
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(root->CategoryInfo()->Id()), root.get());
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(part->CategoryInfo()->Id()), part.get());
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(-1), nullptr);
    card->SelectCategoryByPayload(*part->CategoryInfo());
    EXPECT_TRUE(part->m_selectSprite->IsActive());

    // Experience that the server adds reaches the figures.
    const std::string before = part->m_expLabel->Text();
    Server().AddExperience(school::demo::PUPIL, part->CategoryInfo()->Id(), 15);
    EXPECT_TRUE(WaitUntil([&] { return part->m_expLabel->Text() != before; }));

    Resize(720, 1280);
    RunFor(1s);
    Screenshot("report_card_portrait");
}

TEST_F(PupilPages, BesideTheReportCardTheTasksFollowTheTappedSubject)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->RootRows().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/ContentType");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row1"));
    Click("OmniSelector/List/Row1");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table"));
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const int all = Tasks()->GetTaskFilter()->FilteredCount();

    RunFor(1s);
    const auto& root = ReportCardPanelUI::Instance()->RootRows().front();
    Click(root->Object());
    ASSERT_TRUE(
        WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == root->CategoryInfo(); }));
    // The games of the subject load one after another, each behind the busy panel.
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(IsShown("TaskViewPanel/Table"));
    EXPECT_LT(Tasks()->GetTaskFilter()->FilteredCount(), all);
    RunFor(1s);
    Screenshot("tasks_beside_report_card");
}

} // namespace
} // namespace orbisk::test
