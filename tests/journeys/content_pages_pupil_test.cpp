#include "app_services/localization/localize.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "core/service/auth.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "school_server/demo/demo.h"

namespace orbisk::test {
namespace {

using qel3::IPlayerProfile;

TasksViewPanelUI* Tasks()
{
    return BannerManager::Instance()->tasks_view_panel_ui.get();
}

class PupilPages : public Journey {
protected:
    /// Signs in as the demo pupil and loads what the hub's sign-in would, which the pages then read.
    void SignIn()
    {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        // The hub's start-up would have loaded the schedule, without which the service sends nothing.
        const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
        if (!schedule->IsReady() && !schedule->IsLoading())
            schedule->Load();
        ASSERT_TRUE(WaitUntil([&] { return schedule->IsReady(); }));
        qel3::IAuth& auth = qel3::Auth::Instance();
        auth.Login(school::demo::PUPIL, school::demo::PASSWORD);
        ASSERT_TRUE(WaitUntil([&] { return auth.IsLoggedIn(); }));
        IPlayerProfile& profile = qel3::PlayerProfile::Instance();
        Load([&](Callback<> ok, Callback<> failed) { profile.SelfPupilDataLoad(school::demo::PUPIL, ok, failed); });
        const auto indexedInfo = profile.PublicData()->IndexedInfo();
        if (!indexedInfo->IsReady() && !indexedInfo->IsLoading())
            indexedInfo->Load();
        ASSERT_TRUE(WaitUntil([&] { return indexedInfo->IsReady(); }));
        for (auto step : {&IPlayerProfile::PupilProfileLoad, &IPlayerProfile::SubjectsLoad, &IPlayerProfile::GamesLoad,
                          &IPlayerProfile::OwnRewardsLoad, &IPlayerProfile::ReportCardLoad})
            Load([&](Callback<> ok, Callback<> failed) { (profile.*step)(ok, failed); });
        profile.LoadDoneTasks();
        BannerManager::Instance()->SetAllSubjects();
        BannerManager::Instance()->InitSchoolCurrency();
    }

    void Load(const std::function<void(Callback<>, Callback<>)>& start)
    {
        bool ended = false;
        bool failed = false;
        start({&m_owner, [&] { ended = true; }}, {&m_owner, [&] { ended = failed = true; }});
        ASSERT_TRUE(WaitUntil([&] { return ended; }));
        ASSERT_FALSE(failed);
    }

    static QQuickItem& FirstCard()
    {
        const auto cards = Tasks()->GetTaskFilter()->FilteredItems();
        return cards[0]->Preview()->Object();
    }

    Owner m_owner;
};

TEST_F(PupilPages, TasksLeadToTheirDetailsAndToTheirGameAndBack)
{
    SignIn();
    BannerManager::Instance()->OnProfileTasksPressed();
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
    BannerManager::Instance()->OnProfileGamesPressed();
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
    BannerManager::Instance()->OnProfileTasksPressed();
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

    Server().CompleteTask(school::demo::PUPIL, instance->UUID());
    EXPECT_TRUE(WaitUntil([&] { return detailStatus() == done && cardStatus() == done; }));
    EXPECT_TRUE(card->CheckTaskStatus(qel3::TaskStatus::Success));
}

TEST_F(PupilPages, TheReportCardListsTheSubjectsAndATapFiltersThePageBesideIt)
{
    SignIn();
    BannerManager::Instance()->OnProfileReportCardPressed();
    ASSERT_TRUE(WaitForShown("ReportCardPanel/Rows"));
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->RootRows().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    Screenshot("report_card_landscape");

    const auto& rows = ReportCardPanelUI::Instance()->RootRows();
    // The highest id first.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i - 1]->CategoryInfo()->Id(), rows[i]->CategoryInfo()->Id());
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

    // Experience that the server adds reaches the figures.
    const auto& part = root->SubCategories().front();
    const std::string before = part->m_expLabel->Text();
    Server().AddExperience(school::demo::PUPIL, part->CategoryInfo()->Id(), 15);
    EXPECT_TRUE(WaitUntil([&] { return part->m_expLabel->Text() != before; }));

    Resize(720, 1280);
    RunFor(1s);
    Screenshot("report_card_portrait");
}

} // namespace
} // namespace orbisk::test
