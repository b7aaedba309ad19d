/*
 * Drives the pages a signed-in pupil uses, namely the task list, task details, report card and
 * catalogue, against the test school server. It does so by clicks, touches and direct calls on the
 * pages' objects. A test typically signs in, opens an entry of the menu, waits until the data
 * behind the page exists and the busy panel or loading look has gone, then acts and compares. Task
 * cards are reached through the page's current filter, so helpers that use it need a page that has
 * one. Server data and faults are put in before the step that loads them, while changes meant to
 * arrive live are made with the page open.
 */
#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "core/files/picture.h"
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "core/service/auth.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/general/tasks.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/task_item_base.h"
#include "hub/content/tasks/task_previews.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shop/lists/recycled_grid.h"
#include "journeys/journey.h"
#include "platform/runtime/main_loop.h"
#include "scene/layout/coordinates.h"
#include "scene/stage/display_device.h"
#include "scene/stage/scene.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/progress_bar.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/model/payloads.h"

namespace orbisk::test {
namespace {

// Asks the hub for the page at each call and keeps nothing, because the page can be let go and
// built again while the pupil is elsewhere. Call it afresh after moving between pages instead of
// holding the pointer. The result is not checked for null here.
TasksViewPanelUI* Tasks()
{
    return BannerManager::Instance()->Panels().tasks_view_panel_ui.get();
}

// The fixture has no fields of its own: its helpers read the page through Tasks() each time. A
// fatal assertion inside a helper leaves just that helper, so a test that must stop there wraps
// the call in ASSERT_NO_FATAL_FAILURE.
class PupilPages : public Journey {
protected:
    /// Signs in on the hub's own form, opened from the top bar, and waits for the sign-in's loads to end.
    void SignIn() { ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL)); }

    /// Signed in, from the profile menu, up to the moment the page starts making its task cards.
    void OpenTheTasksSignedIn()
    {
        SignIn();
        Click("BannerTopPanel/Profile");
        ASSERT_TRUE(WaitForShown("ProfilePanel/Tasks"));
        RunFor(0.3s);
        Click("ProfilePanel/Tasks");
        // GetTaskFilter() is null while the page has no list, so a filter is the first sign that
        // there is something to ask about. The loading look may still be up at this point; callers
        // that need the finished list wait for TaskViewPanel/Loading themselves.
        ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    }

    // Gives the card of the first task the filter lets through, which changes with the status,
    // game or subject chosen. It needs a filter, at least one listed task and a card already made
    // for it, since none of the three is checked.
    static QQuickItem& FirstCard()
    {
        const auto cards = Tasks()->GetTaskFilter()->FilteredItems();
        return cards[0]->Preview()->Object();
    }

    /// The card of a listed task, scrolled into view as a pupil would.
    QQuickItem& CardOf(const AbstractFilterableTaskPreview& task)
    {
        // Takes a task that is in the filter's current list. The position is found by object
        // identity, so an equal task held elsewhere will not do, and a task that is not listed
        // would give an index one past the last row.
        const auto& listed = Tasks()->GetTaskFilter()->Passed();
        // The projection turns each shared pointer into its raw address, so it can be compared
        // with the address of the argument. For the third listed task the iterator lies 2 past the
        // start, and the table scrolls to row 2.
        const auto at = std::ranges::find(listed, &task, &std::shared_ptr<AbstractFilterableTaskPreview>::get);
        Tasks()->base_table->ScrollTo(static_cast<int>(at - listed.begin()));
        // Rows out of view may have no card, in which case Preview() is null. One frame has to
        // pass after the scroll so that the card is there when the next line follows the pointer.
        Step();
        return task.Preview()->Object();
    }

    /// Cards that show a task the filter left out, and listed tasks in view without a card.
    static int CardsOutOfStep()
    {
        // Checks the pairing from both ends: first from every task to its card, then from every
        // live cell back to its task. Zero means that the two agree. The result is a measure of
        // disorder and not a count of tasks, as one stale card can be counted in both loops.
        const TasksPreviewFilter& filter = *Tasks()->GetTaskFilter();
        const auto& listed = filter.Passed();
        int wrong = 0;
        for (const auto& task : filter.Items()) {
            // Shared pointers compare by address, so this asks whether this very task object is
            // listed, not one with the same contents.
            const bool isListed = std::ranges::count(listed, task) > 0;
            // A task with no card is passed over here, because a listed task out of view may
            // rightly have none. A card counts as wrong if its task was filtered out, or if the
            // task is listed but the card is hidden by itself or by a parent.
            if (task->Preview() && (!isListed || !task->Preview()->Object().IsActiveInHierarchy()))
                ++wrong;
        }
        for (SceneObject* cell : Tasks()->base_table->LiveCells()) {
            const int index = Tasks()->base_table->IndexOf(*cell);
            // The range checks come first so that a cell without a valid row never indexes the
            // list. std::ssize keeps the comparison signed. With 5 listed tasks, a cell at row 5
            // or at -1 counts as wrong, and one at row 3 must be the card of listed[3].
            if (index < 0 || index >= std::ssize(listed) || &listed[index]->Preview()->Object() != cell)
                ++wrong;
        }
        return wrong;
    }
};

// Goes two levels down, from the list to a task and on to its game, and comes back one level at a
// time, so Back has to restore the details before the list. The status selector is then tried in
// landscape and in portrait, and the session is broken last because the cards are gone after that.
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
    // The selector is first dismissed without a choice and then opened again, so the pick below is
    // made on a list that has already been closed once.
    Click("OmniSelector/Outside");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    Click("TaskViewPanel/TaskStatus");
    ASSERT_TRUE(WaitForShown("OmniSelector/List"));
    const auto& statuses = FilterForOmniSelectorManager::Instance()->task_status_filter;
    // Fatal because the next line follows the pointer.
    ASSERT_NE(statuses.GetItemObjectByIndex(2), nullptr);
    EXPECT_EQ(statuses.GetItemObjectByIndex(2)->objectName(), "Row2");
    // An index outside the list gives null at either end. GetListCount() is itself one past the
    // last row: with five rows, 0 to 4 are valid and 5 is not.
    EXPECT_EQ(statuses.GetItemObjectByIndex(-1), nullptr);
    EXPECT_EQ(statuses.GetItemObjectByIndex(statuses.GetListCount()), nullptr);
    Click("OmniSelector/List/Row2");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    EXPECT_EQ(Tasks()->task_status_main_label->Text(), Localize("task_status_success_key"));
    // Kept for the portrait part below. The two checks that follow place it strictly between
    // nothing and everything, which proves that the filter both let something through and held
    // something back.
    const int done = Tasks()->GetTaskFilter()->FilteredCount();
    EXPECT_GT(done, 0);
    EXPECT_LT(done, Tasks()->GetTaskFilter()->TotalCount());
    const std::string doneText = Localize("detail_task_status_success");
    for (const auto& card : Tasks()->GetTaskFilter()->FilteredItems()) {
        // Called for its scrolling, and its result is dropped: the label on the next line can be
        // read just when the task has a card, which a row out of view may lack.
        CardOf(*card);
        EXPECT_EQ(static_cast<TaskPreviewComponent*>(card->Preview())->labelStatus->Text(), doneText);
    }

    // In portrait the list opens at its button; back to all tasks through it, so that its label says what the page
    // lists.
    Resize(720, 1280);
    RunFor(1s);
    Click("TaskViewPanel/TaskStatus");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row0"));
    RunFor(0.3s);
    Screenshot("task_status_list_portrait");
    {
        // The list lies wholly on the screen, from its button's left edge, 400 wide whatever the button's width, and
        // no taller than its rows.
        const QQuickItem& root = Scene::Instance().Root();
        QQuickItem& list = Find("OmniSelector/List");
        QQuickItem& button = Find("TaskViewPanel/TaskStatus");
        // Both boxes are mapped into the root's coordinates, since the list and the button have
        // different parents and their own x and y could not be compared. The checks below allow
        // one unit for rounding.
        const QRectF box = list.mapRectToItem(&root, QRectF(0, 0, list.width(), list.height()));
        const QRectF buttonBox = button.mapRectToItem(&root, QRectF(0, 0, button.width(), button.height()));
        EXPECT_TRUE(QRectF(0, 0, root.width(), root.height()).contains(box)) << box.x() << ", " << box.y();
        EXPECT_NEAR(box.left(), buttonBox.left(), 1);
        EXPECT_NEAR(box.width(), 400, 1) << "under a button " << button.width() << " wide";
        qreal rows = 0;
        // Adds up the real heights of the rows, so the expected height follows the number of rows.
        // Five rows of 60 would make 300, and the message on failure would then print their mean,
        // 60.
        for (int index = 0; index < statuses.GetListCount(); ++index)
            rows += statuses.GetItemObjectByIndex(index)->height();
        EXPECT_NEAR(box.height(), rows, 1) << "rows of " << rows / statuses.GetListCount();
    }
    Click("OmniSelector/List/Row0");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    EXPECT_EQ(Tasks()->task_status_main_label->Text(), Localize("task_status_all_key"));
    // The count for one status was shown above to be less than the total, so going back to all
    // statuses must give a longer list.
    EXPECT_GT(Tasks()->GetTaskFilter()->FilteredCount(), done);
    RunFor(1s);
    Screenshot("tasks_portrait");
    Click(FirstCard());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    RunFor(1s);
    Screenshot("task_detail_portrait");

    // A broken session leaves nothing of the pupil's cards, as a sign-out does.
    qel3::Auth::Instance().BreakSession();
    // The page itself is still there but its filter goes back to null. FirstCard, CardOf and
    // CardsOutOfStep all go through the filter and cannot be used from here on.
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() == nullptr; }));
    // The card is built only once the pupil has opened it; one that was holds nothing of theirs.
    const ReportCardPanelUI* card = ReportCardPanelUI::Instance();
    EXPECT_TRUE(!card || card->Roots().empty());
}

// Reaches the task list through a game's own page. The row clicked, Table/0002, is the one whose
// tasks must answer to star_counter, so a change in the order of the demo catalogue has to be
// followed here. The test checks the narrowed list, then its status label in three languages, then
// that the menu's entry undoes the narrowing.
TEST_F(PupilPages, AGamesQuestsListOnlyItsTasks)
{
    SignIn();
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
    Click("DescriptionGameInfoPanel/Quests");
    // The filter is tested before it is used, as it may still be null. A count above zero is part
    // of the wait because the loop below would pass without checking anything on an empty list.
    ASSERT_TRUE(WaitUntil([] {
        const TasksPreviewFilter* filter = Tasks()->GetTaskFilter();
        return filter && Tasks()->Object().IsActive() && filter->FilteredCount() > 0;
    }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    for (const auto& card : Tasks()->GetTaskFilter()->FilteredItems())
        EXPECT_TRUE(card->CheckGameTechName("star_counter"));
    // The total still counts the tasks of other games, so a smaller filtered count shows that the
    // list was narrowed and not merely loaded with one game's tasks.
    EXPECT_LT(Tasks()->GetTaskFilter()->FilteredCount(), Tasks()->GetTaskFilter()->TotalCount());
    // The status button must not claim every task while only the game's are listed: it names the statuses let through.
    const auto openTheQuests = [this] {
        // Repeats the way from the menu to the game's tasks. The assertions end just this lambda,
        // which is why the call is wrapped in ASSERT_NO_FATAL_FAILURE. Unlike the first visit it
        // does not wait for a card, since the label is what is looked at afterwards.
        OpenFromTheMenu("Games");
        ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        Click("GamesViewPanel/Table/0002");
        ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
        Click("DescriptionGameInfoPanel/Quests");
        ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    };
    // The texts are written out here instead of being fetched with Localize, so a wrong entry in
    // the translations cannot agree with itself.
    const std::pair<SupportedLanguages, std::string> labels[] = {{SupportedLanguages::en, "All statuses"},
                                                                 {SupportedLanguages::ru, "Все статусы"},
                                                                 {SupportedLanguages::uk, "Усі статуси"}};
    for (const auto& [language, label] : labels) {
        // The language changes while the previous round's page may still be open. The list is then
        // opened anew from the catalogue, so each label is read after a fresh opening in that
        // language.
        GameOptions::CurrentOptionsData().SetLanguage(language);
        ASSERT_NO_FATAL_FAILURE(openTheQuests());
        EXPECT_TRUE(WaitUntil([&] { return Tasks()->task_status_main_label->Text() == label; }))
            << Tasks()->task_status_main_label->Text();
        ScreenshotBothWays("tasks_of_a_game_" + std::string(EnumName(language)), 1s);
    }

    // The menu's list is every task again, not the last game's.
    const int ofTheGame = Tasks()->GetTaskFilter()->FilteredCount();
    // The size of the game's list was read just before this, because opening the entry replaces
    // what the filter lets through.
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const auto listed = Tasks()->GetTaskFilter()->FilteredItems();
    EXPECT_GT(listed.Count(), ofTheGame);
    // A longer list alone does not say whose tasks were added, so at least one must belong to
    // another game.
    EXPECT_TRUE(std::ranges::any_of(listed, [](const auto& card) { return !card->CheckGameTechName("star_counter"); }));
    EXPECT_FALSE(IsShown("TaskViewPanel/Empty"));
}

// A failed load of the game's description ends the wait for its tasks there and then: the busy panel goes once the
// pupil's own tasks are in, and the list opens on the game, even while another listener of the game tries the
// description again.
TEST_F(PupilPages, AGamesQuestsOpenOnceItsDescriptionHasFailedWhateverLoadsItAgain)
{
    SignIn();
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
    const auto game = qel3::PlayerProfile::Instance().GeneralData()->GamesData()->Item("star_counter");
    ASSERT_TRUE(game);
    // The description must be neither loaded nor on its way. Otherwise the click below would need
    // no new request, the faults would not be met and the test would prove nothing.
    ASSERT_FALSE(game->IsReady() || game->IsLoading());
    int failures = 0;
    // Stands for another part of the program that reacts to the failure by loading again. The
    // count limits it to one retry: the first failure starts a second load, and a further failure
    // would just be counted.
    game->OnLoadingFailed.Add(this, [&](qel3::GameDescriptionData& failed) {
        if (++failures == 1)
            failed.Load();
    });
    const std::string ofTheGame = "owner__username=star_counter";
    // Both faults match the same request, so their order matters: the first load fails, and the
    // second, started by the listener, hangs.
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = ofTheGame});
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = ofTheGame});

    Click("DescriptionGameInfoPanel/Quests");
    // One hung request means that the first load has failed and the second is out and stuck. This
    // is the state in which the busy panel must nevertheless go.
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1; }));
    EXPECT_TRUE(game->IsLoading());
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(game->IsLoading()) << "the busy panel waited for the second load";
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() && Tasks()->Object().IsActive(); }));
    for (const auto& card : Tasks()->GetTaskFilter()->FilteredItems())
        EXPECT_TRUE(card->CheckGameTechName("star_counter"));
    // With the faults gone the held load can finish. The count of failures must still be 1
    // afterwards, which shows that the second load was delayed and did not fail.
    Server().ClearFaults();
    ASSERT_TRUE(WaitUntil([&] { return game->IsReady(); }));
    EXPECT_EQ(failures, 1);
}

// The tasks page takes the whole width when it has opened over the report card, even if the orientation hook ran in
// the frame that it took to open, while the card was still up and the pages beside it were anchored to it.
TEST_F(PupilPages, TheTasksOpenedOverTheReportCardTakeTheWholeWidthWhateverTheOrientationHookDidMeanwhile)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    BannerManager& hub = *BannerManager::Instance();

    // The hub is called directly, and the orientation hook follows in the same turn with no frame
    // between them. A click or a wait here would let frames pass, the card could be gone by then
    // and the case would not arise.
    hub.ShowTasks();
    hub.OnCheckDeviceOrientation(DisplayDevice::Instance().Orientation());
    ASSERT_TRUE(WaitForShown("TaskViewPanel"));
    ASSERT_TRUE(WaitForHidden("ReportCardPanel"));
    RunFor(1s);
    const QQuickItem& root = Scene::Instance().Root();
    QQuickItem& tasks = Find("TaskViewPanel");
    // Measured in the root's coordinates, since a page anchored beside the card can have a
    // plausible width of its own. On a screen 1280 wide the box has to run from 0 to 1280, give or
    // take one.
    const QRectF box = tasks.mapRectToItem(&root, QRectF(0, 0, tasks.width(), tasks.height()));
    EXPECT_NEAR(box.left(), 0, 1);
    EXPECT_NEAR(box.width(), root.width(), 1);
    ScreenshotBothWays("tasks_over_the_report_card");
}

TEST_F(PupilPages, TheCatalogueShowsNoExperienceAgainstATargetOfNothing)
{
    SignIn();
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const auto& page = Find<GamesViewPanelUI>("GamesViewPanel");
    // The tutor gathers the pupil's experience of every subject and has no ceiling.
    const GameItemBase* tutor = page.GetGameItemBaseByTechName(school::demo::TUTOR);
    // Fatal because the label is read through this pointer next.
    ASSERT_NE(tutor, nullptr);
    const std::string tutorFigure = tutor->m_game_exp_Label->Text();
    // The figure reads as earned, a slash, then the target. For the tutor, 35/99+ passes both
    // checks, while 35/0 fails the first and 0/99+ fails the second.
    EXPECT_TRUE(tutorFigure.ends_with("/99+")) << tutorFigure;
    EXPECT_FALSE(tutorFigure.starts_with("0/")) << tutorFigure;
    for (const Ref<GameItemBase>& cell : page.GetObjList()) {
        const std::string figure = cell ? cell->m_game_exp_Label->Text() : "";
        // Refuses a figure that counts something earned against a target of zero: 12/0 fails,
        // whereas 0/0 and 12/40 pass. An empty cell gives an empty text, which passes as well.
        EXPECT_FALSE(figure.ends_with("/0") && !figure.starts_with("0/")) << figure;
    }
}

// The page is switched off on its own object instead of by opening another page, so the cards
// already made are still with it when the menu opens it again.
TEST_F(PupilPages, TaskCardsLeftWhenThePageWentShowTheListWhenItOpensAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheTasksSignedIn());
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    Tasks()->Object().SetActive(false);
    RunFor(0.5s);

    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const auto cards = Tasks()->base_table->LiveCells();
    // Without this an empty table would pass, because CardsOutOfStep finds nothing wrong when
    // there are no tasks and no cells.
    ASSERT_GT(cards.size(), 0U);
    EXPECT_EQ(CardsOutOfStep(), 0);
    for (SceneObject* cell : cards) {
        EXPECT_TRUE(cell->IsActiveInHierarchy());
        // A card can be active and in the right place yet never have been filled. The status
        // label, read through the component on the cell itself, shows that it was.
        EXPECT_FALSE(cell->FindComponent<TaskPreviewComponent>()->labelStatus->Text().empty());
    }
}

TEST_F(PupilPages, TaskCardsFollowAFilterAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheTasksSignedIn());
    // Held by reference through the whole test, which relies on FilterByStatus changing what this
    // filter lets through and not putting another filter in its place.
    TasksPreviewFilter& filter = *Tasks()->GetTaskFilter();
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    EXPECT_EQ(CardsOutOfStep(), 0);
    Tasks()->FilterByStatus(qel3::TaskStatus::Success);
    ASSERT_LT(filter.FilteredCount(), filter.TotalCount()) << "a filter that hides nothing shows no fault";
    // No frame has passed since the status was set, so the cards must have been matched to the
    // list within the call itself. The same check after a frame catches a card that drawing brings
    // back or leaves behind.
    EXPECT_EQ(CardsOutOfStep(), 0) << "at once";
    Step();
    EXPECT_EQ(CardsOutOfStep(), 0) << "once drawn";
    // Undefined lifts the status condition. The list grows again here, so this covers cards that
    // have to be made or shown, where the step before covered cards that had to go.
    Tasks()->FilterByStatus(qel3::TaskStatus::Undefined);
    EXPECT_EQ(CardsOutOfStep(), 0) << "every status again";
}

// Picks a status through the selector as a pupil would, visits enough other pages for the hub to
// destroy the task page, and expects the page built in its place to have the same status. It is
// the built-again page that is tested, so the check that the old one is gone matters.
TEST_F(PupilPages, ATasksPageLetGoWhileThePupilWasElsewhereComesBackWithTheStatusPicked)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    Click("TaskViewPanel/TaskStatus");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row2"));
    RunFor(0.3s);
    Click("OmniSelector/List/Row2");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    const int done = Tasks()->GetTaskFilter()->FilteredCount();
    ASSERT_LT(done, Tasks()->GetTaskFilter()->TotalCount()) << "a status that hides nothing shows no fault";

    // Three other pages since, so that the tasks page is let go: a task's details, tutoring's and the profile.
    const Ref<TasksViewPanelUI> left = Tasks();
    Click(FirstCard());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DetailTaskInfoPanel"));
    // The details opened above were the first of the three other pages, and these two make up the
    // rest. A change in how many pages the hub keeps would need a change here.
    for (const char* entry : {"Tutor", "ChangeProfile"}) {
        OpenFromTheMenu(entry);
        RunFor(1s);
    }
    // A Ref turns false when its object is destroyed. It was taken before leaving, so it still
    // speaks of the first page, which Tasks() could not do once another has been built.
    EXPECT_FALSE(left) << "still built";

    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    // The label and the count are checked separately: a page that restored just the label would
    // list more than the count noted before, and one that restored just the filter would show the
    // wrong text.
    EXPECT_EQ(Tasks()->task_status_main_label->Text(), Localize("task_status_success_key"));
    EXPECT_EQ(Tasks()->GetTaskFilter()->FilteredCount(), done);
    EXPECT_EQ(CardsOutOfStep(), 0);
    ScreenshotBothWays("tasks_built_again");
}

// A template that the school adds, and whose reward it holds back: the cards of the others show meanwhile, under the
// loading look, and the new one joins them once its reward comes.
TEST_F(PupilPages, TheFirstTaskCardsShowWhileTheLastTemplateIsOnItsWayAndItJoinsThemAfter)
{
    // The tasks seen once, their rewards are kept: of the next start's listing, only the new template waits for its
    // own.
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    school::Container reward = Server().Get(school::demo::RewardUuid("europe_money"));
    // With its uuid cleared the copy goes in as a container of its own and does not replace the
    // one it was copied from. Put returns the uuid it was stored under, which both the new
    // template and the fault below refer to.
    reward.uuid.clear();
    reward.name = "held_back_money";
    const std::string rewardUuid = Server().Put(std::move(reward));
    school::Container last = Server().Get(school::demo::TaskUuid("europe"));
    last.uuid.clear();
    last.name = "held_back";
    auto& value = last.value.as_object();
    value["name"] = school::Localized({"Held back", "Held back", "Held back"});
    // The copied template keeps one reward, the one to be held back, and has its subtasks emptied
    // below. The reward is then the single thing for which this template has to wait.
    value["rewards"] = boost::json::array{rewardUuid};
    value["subtasks"] = boost::json::array();
    Server().Put(std::move(last));
    // Matching on the uuid holds back this reward and leaves the others alone. ALWAYS makes a
    // repeated request hang too, so the template stays incomplete until the faults are cleared.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = rewardUuid, .times = school::Fault::ALWAYS});

    // Comes after the server's data and fault are in place, because it is the listing at the next
    // start that has to contain the new template. The session is kept over the restart, so the
    // test waits for the sign-in and does not fill in the form.
    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Profile"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    // The pupil's own lists are there first: one that came later would list the cards afresh.
    const auto privateData = qel3::PlayerProfile::Instance().PrivateData();
    ASSERT_TRUE(WaitUntil([&] { return privateData->Tasks()->IsReady() && privateData->DoneTasks()->IsReady(); }));
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table/Name"));
    const auto templates = qel3::PlayerProfile::Instance().GeneralData()->Tasks();
    EXPECT_FALSE(templates->IsReady());
    EXPECT_TRUE(IsShown("TaskViewPanel/Loading"));
    // Every template but the held one must be listed: of 12 templates, 11. The wait is needed
    // because the cards may join the list one after another, and the loading look has to stay on
    // throughout.
    ASSERT_TRUE(WaitUntil([&] { return Tasks()->GetTaskFilter()->TotalCount() == templates->Count() - 1; }));
    EXPECT_TRUE(IsShown("TaskViewPanel/Loading"));
    EXPECT_FALSE(IsShown("TaskViewPanel/Empty"));
    ScreenshotBothWays("tasks_while_the_last_comes");

    Server().ClearFaults();
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const TasksPreviewFilter& filter = *Tasks()->GetTaskFilter();
    EXPECT_EQ(filter.TotalCount(), templates->Count());
    // Guards the call to back() on the next line, which needs a list that is not empty.
    ASSERT_GT(filter.FilteredCount(), 0);
    const auto& lastListed = *filter.Passed().back();
    // CardOf scrolls to the last row first, and the next check depends on that, since the task's
    // Preview() may be null while it is out of view. The two lines must keep this order.
    EXPECT_TRUE(Tasks()->scroll->IsInView(CardOf(lastListed)));
    EXPECT_EQ(static_cast<TaskPreviewComponent*>(lastListed.Preview())->labelName->Text(), "Held back");
    EXPECT_EQ(CardsOutOfStep(), 0);
}

TEST_F(PupilPages, ATaskThatTheServerCompletesShowsItsNewStatusLive)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    // Starts from active tasks so that the pupil has an instance to complete and the status has
    // somewhere to change to.
    Tasks()->FilterByStatus(qel3::TaskStatus::Active);
    ASSERT_GT(Tasks()->GetTaskFilter()->FilteredCount(), 0);
    // A copy of the shared pointer, so the preview stays alive and the same one is watched even if
    // the list is filtered or sorted again when the status changes.
    const auto card = Tasks()->GetTaskFilter()->FilteredItems()[0];
    const auto& taskTemplate = static_cast<const TaskTemplatePreviewLogic&>(*card).GetTaskContainer();
    // A card stands for a template, while the server completes the pupil's own instance of it. The
    // two have different uuids, and CompleteTask needs that of the instance.
    const auto instance = TaskTemplatePreviewLogic::TryFindingInstence(*taskTemplate);
    ASSERT_TRUE(instance);
    Click(card->Preview()->Object());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    const std::string done = Localize("detail_task_status_success");
    // These two lambdas read the labels anew at each call, so they can serve both for the state
    // before the change and inside the wait for the state after it.
    const auto detailStatus = [this] { return Find<DetailTaskInfoPanelUI>().m_taskStatusLabel->Text(); };
    const auto cardStatus = [&] { return static_cast<TaskPreviewComponent*>(card->Preview())->labelStatus->Text(); };
    EXPECT_NE(detailStatus(), done);
    EXPECT_NE(cardStatus(), done);
    // The details show the status in the same colours as the card.
    const auto badgeColours = [&] {
        return std::pair(Find<SceneObject>("DetailTaskInfoPanel/Status").property("color").value<QColor>(),
                         card->Preview()->Object().FindChild("Status")->property("color").value<QColor>());
    };
    EXPECT_EQ(badgeColours().first, badgeColours().second) << "to do";

    // The sign-in does not await the done tasks, and a notice that comes before the client has found that list is not
    // matched to it.
    const auto privateData = qel3::PlayerProfile::Instance().PrivateData();
    ASSERT_TRUE(WaitUntil([&] { return privateData->Tasks()->IsReady() && privateData->DoneTasks()->IsReady(); }));
    Server().CompleteTask(school::demo::PUPIL, instance->UUID());
    // Both labels have to show the new status at the same moment, with no page opened again in
    // between. The check of the card's own status further down shows that the data behind the text
    // changed too.
    EXPECT_TRUE(WaitUntil([&] { return detailStatus() == done && cardStatus() == done; }));
    EXPECT_EQ(badgeColours().first, badgeColours().second) << "done";
    EXPECT_TRUE(card->CheckTaskStatus(qel3::TaskStatus::Success));
}

TEST_F(PupilPages, ASubtaskThatTheServerCompletesGetsItsMarkOnTheDetails)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const auto privateData = qel3::PlayerProfile::Instance().PrivateData();
    ASSERT_TRUE(WaitUntil([&] { return privateData->Tasks()->IsReady() && privateData->DoneTasks()->IsReady(); }));
    Tasks()->FilterByStatus(qel3::TaskStatus::Active);
    // An active task with two steps or more, one of them still open.
    std::shared_ptr<qel3::TaskInstanceContainer> instance;
    const AbstractFilterableTaskPreview* card = nullptr;
    std::size_t open = 0;
    // Searched again until it succeeds, because instances and their steps may still be arriving.
    // Success also fills instance, card and open, which are not to be used before this has passed.
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& candidate : Tasks()->GetTaskFilter()->FilteredItems()) {
            const auto& logic = static_cast<const TaskTemplatePreviewLogic&>(*candidate);
            const auto found = TaskTemplatePreviewLogic::TryFindingInstence(*logic.GetTaskContainer());
            // A template without an instance gets an empty list of steps, which the size check
            // below turns away. The expression inside decltype is never run, so it does not follow
            // the null pointer.
            const auto steps = found ? found->Payload()->Subtasks() : decltype(found->Payload()->Subtasks()){};
            const auto firstOpen = std::ranges::find_if(
                steps, [](const auto& step) { return step->Payload()->Status() != qel3::TaskStatus::Success; });
            // Wants a first open step that is not the last one. Steps that are done, open, open
            // give position 1 and are taken; done, open is refused, as nothing follows the open
            // step.
            if (steps.size() >= 2 && firstOpen != steps.end() && firstOpen + 1 != steps.end()) {
                instance = found;
                card = candidate.get();
                open = static_cast<std::size_t>(firstOpen - steps.begin());
                return true;
            }
        }
        return false;
    }));
    Click(CardOf(*card));
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Steps"));
    // Looks the mark up at each call, as the rows may be built again while the steps load. It
    // counts on the table having its rows in the order of the instance's steps; at() throws if
    // there are fewer rows than that.
    const auto openMark = [&] {
        return Find<DetailTaskInfoPanelUI>().subtask_table->Children().at(open)->FindChild("Done");
    };
    // The mark must exist and be switched off before the server moves the task on. Otherwise the
    // wait below could succeed on a step that was marked from the start.
    ASSERT_NE(openMark(), nullptr);
    EXPECT_FALSE(openMark()->IsActive());
    // The change comes while the page may still be fetching the steps' own copies: a copy on its way must not win.
    Server().AdvanceTask(school::demo::PUPIL, instance->UUID());
    EXPECT_TRUE(WaitUntil([&] { return openMark()->IsActive(); }));
    RunFor(1s);
    Screenshot("task_detail_step_done");
}

// Uses a preview made straight from a template, outside the task page, to check its data, its
// answers to filter conditions and finally a row that shows it. The page is opened first for the
// sake of the templates it needs loaded.
TEST_F(PupilPages, ATaskRowShowsATemplateWithTheHubsSubjectAndItsRewards)
{
    SignIn();
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    // A template that gives experience in a subject and money as well.
    std::shared_ptr<TemplateTaskPreview> preview;
    for (const auto& task : qel3::PlayerProfile::Instance().GeneralData()->Tasks()->All()) {
        auto candidate = TemplateTaskPreview::Make(task);
        // The row further down has to show a subject icon and an award, and one filter condition
        // needs a game, so a template lacking any of these is passed over. The first that has them
        // all is taken.
        if (candidate->SubjectName() && candidate->RewardMoneyTarget() > 0 && candidate->OwnerGameInfo()) {
            preview = std::move(candidate);
            break;
        }
    }
    ASSERT_TRUE(preview);
    // A preview made from a template alone has no instance of the pupil behind it: its status is
    // Inactive and its own uuid reads -1, while TemplateUUID gives the real one.
    EXPECT_EQ(preview->Status(), qel3::TaskStatus::Inactive);
    EXPECT_EQ(preview->TemplateUUID(), preview->GetTaskContainer()->UUID());
    EXPECT_EQ(preview->UUID(), "-1");

    // The subject is the hub's own object, found again by its name.
    std::shared_ptr<qel3::StudySubjectPayload> subject;
    const auto subjects = BannerManager::Instance()->GetAllSubjects();
    for (const auto& reward : preview->GetTaskContainer()->Payload()->Rewards()) {
        // Rewards that name no subject, such as money, give no id and are skipped. Were there
        // several with a subject, the last would be kept.
        if (const auto id = TaskPreviewContentUpdater::GetSubjectID(*reward))
            subject = subjects->Item(*id)->Payload();
    }
    ASSERT_TRUE(subject);
    // Compares addresses, not texts: the preview must point into the hub's own subject object. A
    // copy with the same name would fail.
    EXPECT_EQ(preview->SubjectName().get(), &subject->Name());
    // In these conditions Custom1 is matched against the subject and Custom2 against the owning
    // game, each given as an object. The owner's login is compared as text, once with the right
    // login and once with a wrong one, so that a Check which accepts everything is found out.
    EXPECT_TRUE(preview->Check({{qel3::FilterFlagType::Custom1, qel3::ComparisonType::Contains, subject}}));
    EXPECT_TRUE(
        preview->Check({{qel3::FilterFlagType::Custom2, qel3::ComparisonType::Contains, preview->OwnerGameInfo()}}));
    EXPECT_TRUE(preview->Check(
        {{qel3::FilterFlagType::OwnerLogin, qel3::ComparisonType::Equal, preview->GetTaskContainer()->OwnerLogin()}}));
    EXPECT_FALSE(
        preview->Check({{qel3::FilterFlagType::OwnerLogin, qel3::ComparisonType::Equal, std::string("nobody")}}));

    // Replaces the hub on the screen with a page that holds a single row. Its object name, Row, is
    // the start of the paths looked up below, and the margins leave the row a width that follows
    // the window when it is resized.
    Load(R"(Rectangle { anchors.fill: parent; color: Theme.page
        TaskItemRow { objectName: "Row"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 120 } } })");
    auto& row = Find<TaskItemBase>();
    row.SetTaskPreviewInfo(preview);
    EXPECT_EQ(row.m_task_SubjectLabel->Text(), subject->Name()[BannerManager::Instance()->GetLanguage()]);
    EXPECT_TRUE(IsShown("Row/SubjectIcon"));
    EXPECT_TRUE(IsShown("Row/Award"));
    RunFor(1s);
    Screenshot("task_row_landscape");
    Resize(720, 1280);
    RunFor(1s);
    Screenshot("task_row_portrait");
}

// Builds a school large enough that a row per line would show, then scrolls, folds, earns
// experience and leaves the page. The parts share one card and depend on each other: the fold made
// in the middle is still expected after the return at the end.
TEST_F(PupilPages, ALongReportCardShowsItsLinesOnRowsForItsViewAndKeepsWhatThePupilDid)
{
    // A hundred more subjects of four parts each, all taught in every period.
    constexpr int SUBJECTS = 100;
    constexpr int PARTS = 4;
    constexpr int FIRST_ID = 5000;
    school::Container curriculum = Server().Get(school::demo::CURRICULUM);
    auto& nodes = curriculum.value.at("subjects").as_array();
    // A copy and not a reference, because nodes grows in the loop below and a reference to its
    // first element would not survive the array moving its storage.
    const Json model = nodes.front();
    int uid = 6000;
    // Walks a copied node and gives every uid in it a new number, so the copies do not share
    // identifiers. A lambda cannot name itself, hence the self argument. The counter runs on over
    // all copies: the first uid becomes 6001, the next 6002.
    const auto renumber = [&](auto& self, Json& node) -> void {
        if (node.is_array()) {
            for (Json& each : node.as_array())
                self(self, each);
        } else if (node.is_object()) {
            for (auto& [key, value] : node.as_object()) {
                if (key == "uid")
                    value = ++uid;
                else
                    self(self, value);
            }
        }
    };
    // Puts one subject on the server. The roots are the ids of the subjects it is a part of: empty
    // for a subject of its own, one id for a part. The same name is used for each language, so the
    // test does not depend on the one in use.
    const auto addSubject = [&](int id, const std::string& name, boost::json::array roots) {
        const school::Text text{name, name, name};
        Server().Put({.name = fmt::format("subject_{}", id),
                      .type = 4,
                      .value = {{"sv", 2},
                                {"id", id},
                                {"name", school::Localized(text)},
                                {"icon_name", "000_default"},
                                {"associated_ids", std::move(roots)},
                                {"userdata", boost::json::object()}}});
    };
    for (int subject = 0; subject < SUBJECTS; ++subject) {
        // Each subject takes a block of PARTS + 1 ids, itself first. Subject 0 has 5000 with parts
        // 5001 to 5004, subject 1 starts at 5005, and the last, 99, has 5495 with parts up to
        // 5499, so no two blocks overlap.
        const int root = FIRST_ID + subject * (PARTS + 1);
        addSubject(root, fmt::format("Subject {}", subject), {});
        for (int part = 1; part <= PARTS; ++part) {
            addSubject(root + part, fmt::format("Part {}.{}", subject, part), {root});
            Json node = model;
            node.as_object()["subject_id"] = root + part;
            // Keeps the model's periods, which is what makes the part taught in each of them, and
            // drops their units. This comes before the renumbering, so no numbers are spent on
            // units that are thrown away.
            for (Json& period : node.as_object()["periods"].as_array())
                period.as_object()["units"] = boost::json::array();
            renumber(renumber, node);
            nodes.push_back(std::move(node));
        }
    }
    // The curriculum goes in once, after every node has been added, and before the sign-in whose
    // loads read it.
    Server().Put(std::move(curriculum));

    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ReportCardPanelUI& card = *ReportCardPanelUI::Instance();
    auto& scroll = Find<ScrollView>("ReportCardPanel/Rows");
    // A copy of the lines as they are with everything unfolded. The later checks index it, so it
    // must be taken before the fold. The demo's own subjects come on top of the 100 * 5 = 500
    // added here, hence at least and not exactly.
    const auto lines = card.Lines();
    ASSERT_GE(lines.size(), static_cast<std::size_t>(SUBJECTS * (PARTS + 1)));
    const auto nameOf = [&](const ReportCardPanelUI::LineRef& at) {
        return card.LineAt(at).subject->Name()[BannerManager::CurrentLanguage()];
    };
    // Rows are made for the view, whatever the card holds; the pool is made over a few frames.
    const auto rowsMade = [&] { return scroll.content->childItems().size(); };
    RunFor(0.5s);
    // Noted after the pool has had time to fill, and compared again after the scroll to the end:
    // rows must be reused and not added, even though there are hundreds of lines.
    const std::size_t made = rowsMade();
    EXPECT_LE(made, 24U);

    // Scrolled a view at a time to its end, every line shows once in its place with its own subject, and no row
    // shows the marker of a line it showed before.
    const ReportCardPanelUI::LineRef tapped{.root = 1, .part = 2};
    const auto tappedSubject = card.LineAt(tapped).subject;
    // RowOf gives null for a line that has no row at present, so the tapped line has to be near
    // the top, where the page opens.
    Click(card.RowOf(tapped)->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == tappedSubject; }));
    std::vector<std::string> seen(lines.size());
    // The loop has no end condition because the scroll view stops at its own limit. With a limit
    // of 700 and a view of 300 the offsets asked for are 0, 300, 600 and 900; the last is held at
    // 700, which is below 900, and the loop ends after reading that view too.
    for (qreal offset = 0;; offset += scroll.ViewLength()) {
        scroll.SetOffset(offset);
        RunFor(0.1s);
        for (const ReportCardCategoryItemBase* row : card.ShownRows()) {
            ASSERT_LT(row->Line(), std::ssize(lines));
            seen[row->Line()] = row->m_categoryNameLabel->Text();
            // Rows are reused for other lines as the view moves, so the marker must be switched
            // off again when the row that had it takes another line.
            EXPECT_EQ(row->m_selectSprite->IsActive(), lines[row->Line()] == tapped) << nameOf(lines[row->Line()]);
        }
        if (scroll.Offset() < offset)
            break;
    }
    // A line that never came into view has left its entry empty and fails here against its name,
    // so this also proves that the views covered the whole list without a gap.
    for (std::size_t line = 0; line < lines.size(); ++line)
        ASSERT_EQ(seen[line], nameOf(lines[line])) << "line " << line;
    EXPECT_EQ(rowsMade(), made);
    EXPECT_EQ(card.ShownRows().back()->CategoryInfo(), card.LineAt(lines.back()).subject);
    EXPECT_TRUE(card.Reveal(tapped)->m_selectSprite->IsActive());

    // Folding a subject in the middle keeps the view where it is: the next subject follows it at once.
    const int middle = SUBJECTS / 2;
    ReportCardCategoryItemBase* folding = card.Reveal({.root = middle});
    ASSERT_NE(folding, nullptr);
    RunFor(0.1s);
    // The offset and the row's position are both noted before the click. They are compared exactly
    // afterwards: a jump in either would move the arrow from under the pupil's finger.
    const qreal at = scroll.Offset();
    const qreal rowY = folding->Object().y();
    Click(fmt::format("ReportCardPanel/Rows/Subject{}/Fold", card.Roots()[middle].line.subject->Id()));
    EXPECT_FALSE(card.Roots()[middle].parts_shown);
    RunFor(0.1s);
    EXPECT_EQ(scroll.Offset(), at);
    ReportCardCategoryItemBase* folded = card.RowOf({.root = middle});
    ASSERT_NE(folded, nullptr);
    EXPECT_EQ(folded->Object().y(), rowY);
    ReportCardCategoryItemBase* next = card.RowOf({.root = middle + 1});
    ASSERT_NE(next, nullptr);
    // Line numbers count just the lines now listed. With four parts shown the next subject would
    // be five lines on; folded, it is the very next.
    EXPECT_EQ(next->Line(), folded->Line() + 1);

    // Experience added to a subject out of view shows once it comes into view.
    const ReportCardPanelUI::LineRef far{.root = SUBJECTS - 1, .part = PARTS - 1};
    // The id is kept because a LineRef is merely a position, whereas the server and the pupil's
    // experience go by subject.
    const int farId = card.LineAt(far).subject->Id();
    const std::string before = card.Reveal(far)->m_expLabel->Text();
    card.Reveal({.root = middle});
    // Makes sure that the line really has no row when the experience arrives. With a row still
    // there, the test would check the live update instead of the filling of a reused row.
    ASSERT_EQ(card.RowOf(far), nullptr);
    const auto experience = [farId] { return qel3::PlayerProfile::Instance().PublicData()->Experience()->Item(farId); };
    const int had = experience();
    Server().AddExperience(school::demo::PUPIL, farId, 15);
    // Waits on the pupil's data and not on a label, as there is no row to look at. Revealing the
    // line afterwards must then show a new figure.
    ASSERT_TRUE(WaitUntil([&] { return experience() != had; }));
    RunFor(0.2s);
    EXPECT_NE(card.Reveal(far)->m_expLabel->Text(), before);

    // Left for another page and opened again, the card is as the pupil left it.
    card.Reveal({.root = middle});
    RunFor(0.1s);
    const qreal left = scroll.Offset();
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    OpenFromTheMenu("ReportCard");
    // The reference taken at the start is still used, which relies on the hub keeping the card
    // while one other page is open. Active alone is not enough, since the rows are filled later
    // than the page is shown.
    ASSERT_TRUE(WaitUntil([&] { return card.Object().IsActive() && !card.ShownRows().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.2s);
    EXPECT_FALSE(card.Roots()[middle].parts_shown);
    EXPECT_EQ(scroll.Offset(), left);
    EXPECT_NE(card.RowOf({.root = middle}), nullptr);
}

/// A school of thousands of subjects held the screen for several frames while the card read its curriculum and summed
/// the figures of the rows in view in one turn: the rows are filled in the frame after the one that read the subjects,
/// and then show what the card lists.
TEST_F(PupilPages, TheReportCardFillsItsRowsInTheFrameAfterTheOneThatReadItsSubjects)
{
    SignIn();
    // Whether the card's rows showed anything at the end of the frame in which its lines first were there.
    const auto filledAtOnce = std::make_shared<std::optional<bool>>();
    // Runs at the end of each frame while the test waits. The result is shared with the lambda, so
    // it stays valid for as long as the listener holds it.
    MainLoop::Instance().On(FramePhase::LateUpdate).Add(this, [filledAtOnce] {
        const ReportCardPanelUI* card = ReportCardPanelUI::Instance();
        // An empty optional means that the lines have not been seen yet. The first frame with
        // lines sets it and later frames leave it alone; otherwise the answer would turn true as
        // soon as the rows are filled in the next frame.
        if (!filledAtOnce->has_value() && card && !card->Lines().empty())
            *filledAtOnce = !card->ShownRows().empty();
    });
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([&] { return filledAtOnce->has_value(); }));
    // The first star follows the shared pointer, the second reads the optional, which the wait
    // above has shown to hold a value.
    EXPECT_FALSE(**filledAtOnce) << "filled in the turn that read the subjects";

    const ReportCardPanelUI& card = *ReportCardPanelUI::Instance();
    ASSERT_TRUE(WaitUntil([&] { return !card.ShownRows().empty(); }));
    for (const ReportCardCategoryItemBase* row : card.ShownRows()) {
        ASSERT_LT(row->Line(), std::ssize(card.Lines()));
        EXPECT_EQ(row->CategoryInfo(), card.LineAt(card.Lines()[row->Line()]).subject);
        EXPECT_FALSE(row->m_expLabel->Text().empty());
    }
}

TEST_F(PupilPages, TheReportCardListsTheSubjectsAndATapFiltersThePageBesideIt)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitForShown("ReportCardPanel/Rows"));
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    Screenshot("report_card_landscape");

    ReportCardPanelUI* card = ReportCardPanelUI::Instance();
    const auto& roots = card->Roots();
    // In the current period's view the figure counts all that was earned up to the period, and the bar the period
    // alone, so the legend above the rows says what the bar shows.
    EXPECT_TRUE(IsShown("ReportCardPanel/BarLegend"));
    EXPECT_TRUE(Shows(Localize("report_card_bar_legend")));
    // The highest id first, each subject followed by its parts.
    for (std::size_t i = 1; i < roots.size(); ++i)
        EXPECT_GT(roots[i - 1].line.subject->Id(), roots[i].line.subject->Id());
    const auto shown = card->ShownRows();
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(roots.front().parts.empty());
    // Row 0 is the first subject, so row 1 must be its first part. The two fatal checks above
    // guard front() and the use of a second row.
    EXPECT_EQ(shown.at(1)->CategoryInfo(), roots.front().parts.front().subject);
    // Locked, the rows take no press.
    card->LockAllButtons();
    // The click goes to a row that takes presses otherwise, as the same click after unlocking
    // shows. Time is allowed to pass before checking, so that a selection made a little late would
    // still be noticed.
    Click(card->RowOf({.root = 0})->Object());
    RunFor(0.3s);
    EXPECT_EQ(BannerManager::Instance()->GetCurrentSelectedSubject(), nullptr);
    card->UnLockAllButtons();
    RunFor(1s);
    Click(card->RowOf({.root = 0})->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() != nullptr; }));
    EXPECT_TRUE(roots.front().line.marked);
    RunFor(1s);
    Screenshot("report_card_subject");

    // Folding hides a subject's parts; a second tap within the press lock is ignored. Every arrow that can fold
    // points the same way until then.
    for (const ReportCardCategoryItemBase* row : card->ShownRows()) {
        if (row->m_foldButton->IsActive())
            EXPECT_TRUE(row->m_foldButtonSprite->IsFlippedVertically()) << row->CategoryInfo()->Id();
    }
    // Fetches the row anew at each use, because folding and unfolding can give the line a
    // different row.
    const auto root = [card] { return card->RowOf({.root = 0}); };
    const std::string fold =
        "ReportCardPanel/Rows/Subject" + std::to_string(roots.front().line.subject->Id()) + "/Fold";
    Click(fold);
    EXPECT_FALSE(roots.front().parts_shown);
    EXPECT_EQ(card->RowOf({.root = 0, .part = 0}), nullptr);
    EXPECT_EQ(card->ShownRows().at(1)->CategoryInfo(), roots.at(1).line.subject);
    EXPECT_FALSE(root()->m_foldButtonSprite->IsFlippedVertically());
    // Pressed straight after the first, with no time between. Had it been taken, the parts would
    // be shown again, so parts_shown still being false proves that it was ignored. The third
    // press, a second later, does unfold them.
    Click(fold);
    EXPECT_FALSE(roots.front().parts_shown);
    RunFor(1s);
    Click(fold);
    EXPECT_TRUE(roots.front().parts_shown);
    EXPECT_TRUE(root()->m_foldButtonSprite->IsFlippedVertically());

    // A subject is found among the subjects and among their parts.
    const auto part = roots.front().parts.front().subject;
    // The search returns the row on the screen, the same object as RowOf gives, and null for an id
    // that no subject has.
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(roots.front().line.subject->Id()), root());
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(part->Id()), card->RowOf({.root = 0, .part = 0}));
    EXPECT_EQ(card->FindSubjectButtonBySubjectID(-1), nullptr);
    card->SelectCategoryByPayload(*part);
    EXPECT_TRUE(card->RowOf({.root = 0, .part = 0})->m_selectSprite->IsActive());

    // Experience that the server adds reaches the figures.
    const std::string before = card->RowOf({.root = 0, .part = 0})->m_expLabel->Text();
    Server().AddExperience(school::demo::PUPIL, part->Id(), 15);
    // The row stays in view here, so the figure must change by itself, without the page being
    // opened or scrolled.
    EXPECT_TRUE(WaitUntil([&] { return card->RowOf({.root = 0, .part = 0})->m_expLabel->Text() != before; }));

    Resize(720, 1280);
    RunFor(1s);
    Screenshot("report_card_portrait");
}

TEST_F(PupilPages, TheReportCardDropsASubjectPickedAmongAllPeriodsWhenBuiltAgainIfThePupilsPeriodLacksIt)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ReportCardPanelUI* card = ReportCardPanelUI::Instance();
    ASSERT_TRUE(WaitUntil([card] { return !card->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    Click("ReportCardPanel/Period");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row1"));
    Click("OmniSelector/List/Row1");

    // A line of the all-periods view whose subject the pupil's period does not teach.
    const auto current = qel3::PlayerProfile::Instance().PupilInfo()->Curriculum()->GetSubjectsTreeByPeriod(
        qel3::ProfileHelper::PupilLevel());
    const auto isCurrent = [&current](const auto& subject) {
        return std::ranges::any_of(current, [&subject](const auto& entry) {
            return entry.first == subject || std::ranges::count(entry.second, subject) > 0;
        });
    };
    ReportCardPanelUI::LineRef other{};
    // Leaves the line it found in other and returns true; on false, other holds merely the last
    // line tried. It is polled because the card may still be listing the old period's subjects
    // just after the pick.
    const auto findOther = [&] {
        const auto& roots = card->Roots();
        for (int root = 0; root < std::ssize(roots); ++root) {
            // Part -1 stands for the subject's own line, and 0 onwards for its parts. The signed
            // std::ssize is needed here: compared with an unsigned size, -1 would become a huge
            // number and the loop would never start.
            for (int part = -1; part < std::ssize(roots[root].parts); ++part) {
                other = {.root = root, .part = part};
                if (!isCurrent(card->LineAt(other).subject))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil(findOther));
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    RunFor(1s);
    // The subject itself is kept, since the position in other means nothing once the card has been
    // built again.
    const auto subject = card->LineAt(other).subject;
    Click(card->Reveal(other)->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == subject; }));

    // Built again with every period still listed, as at the next opening after a sign-out: the selection is checked
    // against the current period, not against what is listed.
    RunFor(1s);
    // Called on the card alone, so the pupil stays signed in. The next call has the card list its
    // subjects again with the period type still chosen, which the wait for its roots confirms.
    card->DoLogout();
    card->PeriodTypeUpdateCurrentType();
    ASSERT_TRUE(WaitUntil([card] { return !card->Roots().empty(); }));
    EXPECT_TRUE(WaitUntil([] { return BannerManager::Instance()->GetCurrentSelectedSubject() == nullptr; }));
}

TEST_F(PupilPages, BesideTheReportCardTheTasksFollowTheTappedSubject)
{
    SignIn();
    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/ContentType");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row1"));
    Click("OmniSelector/List/Row1");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table"));
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    // The number of tasks before a subject is tapped. The comparison at the end needs the demo
    // data to have at least one listed task outside that subject.
    const int all = Tasks()->GetTaskFilter()->FilteredCount();

    RunFor(1s);
    const auto root = ReportCardPanelUI::Instance()->Roots().front().line.subject;
    Click(ReportCardPanelUI::Instance()->Reveal({.root = 0})->Object());
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == root; }));
    // The games of the subject load one after another, each behind the busy panel.
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(1s);
    // Waited for a second time because the busy panel can go down between the load of one game and
    // the next, and the first wait may have ended in such a gap.
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(IsShown("TaskViewPanel/Table"));
    EXPECT_LT(Tasks()->GetTaskFilter()->FilteredCount(), all);
    RunFor(1s);
    Screenshot("tasks_beside_report_card");
}

// A tour made chiefly for its pictures, with checks on texts that must appear in the language in
// use. The pages are visited in one chain, and the window is turned where a page is already open,
// so most layouts are also tried by turning and not just by opening. Picture names carry language
// and orientation, as in tour_en_books_landscape.
TEST_F(PupilPages, EveryContentPageReadsInEachLanguageAndEachOrientation)
{
    SignIn();
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string code = EnumName(language);
        Resize(1280, 720);
        OpenFromTheMenu("Books");
        ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        RunFor(1s);
        Screenshot("tour_" + code + "_books_landscape");
        OpenFromTheMenu("Games");
        ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        EXPECT_EQ(Find<Label>("BannerTopPanel/Title").Text(), Localize("profile_games")) << code;
        RunFor(1s);
        Screenshot("tour_" + code + "_catalogue_landscape");
        Resize(720, 1280);
        RunFor(1s);
        Screenshot("tour_" + code + "_catalogue_portrait");

        Click("GamesViewPanel/Table/0002");
        ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Quests"));
        RunFor(1s);
        Screenshot("tour_" + code + "_game_portrait");
        Resize(1280, 720);
        RunFor(1s);
        Screenshot("tour_" + code + "_game_landscape");
        Click("DescriptionGameInfoPanel/Quests");
        ASSERT_TRUE(WaitUntil([] {
            const TasksPreviewFilter* filter = Tasks()->GetTaskFilter();
            return filter && Tasks()->Object().IsActive() && filter->FilteredCount() > 0;
        }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        Click("TaskViewPanel/TaskStatus");
        ASSERT_TRUE(WaitForShown("OmniSelector/List/Row4"));
        EXPECT_TRUE(Shows(Localize("task_status_inactive_key"))) << code;
        RunFor(0.5s);
        Screenshot("tour_" + code + "_task_status_landscape");
        // Closes the list without a choice, so the status stays as it was and FirstCard below
        // still has the game's tasks to choose from.
        Click("OmniSelector/Outside");
        ASSERT_TRUE(WaitForHidden("OmniSelector"));
        Screenshot("tour_" + code + "_tasks_landscape");
        Click(FirstCard());
        ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
        RunFor(1s);
        Screenshot("tour_" + code + "_task_landscape");
        Resize(720, 1280);
        RunFor(1s);
        Screenshot("tour_" + code + "_task_portrait");
        Click("BannerTopPanel/Back");
        ASSERT_TRUE(WaitForHidden("DetailTaskInfoPanel"));
        RunFor(1s);
        Screenshot("tour_" + code + "_tasks_portrait");

        OpenFromTheMenu("ReportCard");
        ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        RunFor(1s);
        Screenshot("tour_" + code + "_report_card_portrait");
        Resize(1280, 720);
        RunFor(1s);
        Screenshot("tour_" + code + "_report_card_landscape");
        EXPECT_TRUE(Shows(Localize("report_card_bar_legend"))) << code;
        Click("ReportCardPanel/Period");
        ASSERT_TRUE(WaitForShown("OmniSelector/List/Row1"));
        EXPECT_TRUE(Shows(Localize("report_card_filter_period_all"))) << code;
        Screenshot("tour_" + code + "_period_landscape");
        Click("OmniSelector/Outside");
        ASSERT_TRUE(WaitForHidden("OmniSelector"));
    }
}

/// The options lie over the page, so what is open stays open while the language changes, and must read on in the
/// new one: the report card's selectors, a task card's game and an open task and game.
TEST_F(PupilPages, WhatIsOpenReadsOnInANewLanguage)
{
    SignIn();
    const auto text = [this](std::string_view path) { return Find<Label>(path).Text(); };
    // Sets the language, gives the open pages a moment to follow, and returns the hub's code for
    // it. That code is the key by which the localized names and descriptions are read below.
    const auto use = [this](SupportedLanguages language) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        RunFor(0.2s);
        return BannerManager::CurrentLanguage();
    };

    OpenFromTheMenu("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru}) {
        use(language);
        auto& filters = *FilterForOmniSelectorManager::Instance();
        EXPECT_EQ(ReportCardPanelUI::Instance()->period_type_main_label->Text(),
                  filters.period_type_filter.GetCurrentText());
        EXPECT_EQ(ReportCardPanelUI::Instance()->selected_subject_main_label->Text(),
                  Localize("selected_study_subject_all_key"));
        EXPECT_TRUE(Shows(Localize("selected_study_subject_all_key"))) << EnumName(language);
    }

    // The task page is opened in a third language, so that both languages of the loop further down
    // are a real change for what is already open.
    use(SupportedLanguages::uk);
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    const auto cards = Tasks()->GetTaskFilter()->FilteredItems();
    ASSERT_GT(cards.size(), 0U);
    auto* first = dynamic_cast<TaskTemplatePreviewLogic*>(cards[0].get());
    ASSERT_NE(first, nullptr);
    const auto task = first->GetTaskContainer();
    // Games are looked up by their technical name, which is the login of the task's owner.
    const auto game = qel3::PlayerProfile::Instance().GeneralData()->GamesData()->Item(task->OwnerLogin());
    ASSERT_NE(game, nullptr);
    auto* badge = qobject_cast<GamePreviewComponent*>(first->Preview()->AssociatedGame());
    ASSERT_NE(badge, nullptr);
    // The badge and the task's details show the game's high-definition icon, larger than the cells' one.
    const auto widthOf = [](const qel3::FileBytes& bytes) { return bytes ? qel3::ReadPictureSize(*bytes)->width : -1; };
    const int hdWidth = widthOf(game->Icon()->TextureHD());
    ASSERT_GT(hdWidth, widthOf(game->Icon()->TextureSD()));
    ASSERT_TRUE(WaitUntil([&] { return badge->icon->HasImage(); }));
    EXPECT_EQ(badge->icon->Image().width(), hdWidth);
    // FirstCard opens the task of cards[0], the same one from which task, game and badge were
    // taken, so the details can be compared with them.
    Click(FirstCard());
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    EXPECT_EQ(Find<DetailTaskInfoPanelUI>("DetailTaskInfoPanel").m_gameIconTexture->Image().width(), hdWidth);
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru}) {
        const std::string code = use(language);
        // If the demo task had the same name in both languages, a page that had not followed the
        // change would pass unnoticed.
        ASSERT_NE(task->Payload()->Name()[code], task->Payload()->Name()["uk"]) << "the demo task needs its own texts";
        EXPECT_EQ(text("DetailTaskInfoPanel/Name"), task->Payload()->Name()[code]);
        EXPECT_EQ(text("DetailTaskInfoPanel/Description"), task->Payload()->Description()[code]);
        EXPECT_EQ(Find<DetailTaskInfoPanelUI>("DetailTaskInfoPanel").m_gameNameTaskLabel->Text(), game->Name()[code]);
        // The badge belongs to the card on the list, from which the details were opened. It has to
        // follow the change even while the pupil is looking at the details.
        EXPECT_EQ(badge->labelName->Text(), game->Name()[code]);
    }

    Click("DetailTaskInfoPanel/Game");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    const std::string code = use(SupportedLanguages::en);
    EXPECT_EQ(text("DescriptionGameInfoPanel/Name"), game->Name()[code]);
    EXPECT_EQ(text("DescriptionGameInfoPanel/Description"), game->Description()[code]);
    ScreenshotBothWays("pages_detail_after_a_change_of_language");
}

/// A finger alone: the menu, the report card and its selector, a task and back, and a list dragged along.
TEST_F(PupilPages, APupilFindsTheWayByTouch)
{
    SignIn();
    Resize(720, 1280);
    // Opens an entry of the profile menu with taps alone. It waits for the menu to be gone before
    // returning, so the next tap lands on the page and not on the closing menu.
    const auto openByTouch = [this](std::string_view entry) {
        Tap("BannerTopPanel/Profile");
        const std::string path = "ProfilePanel/" + std::string(entry);
        ASSERT_TRUE(WaitForShown(path));
        RunFor(0.3s);
        Tap(path);
        ASSERT_TRUE(WaitForHidden("ProfilePanel"));
    };

    openByTouch("ReportCard");
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    Tap("ReportCardPanel/Period");
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row1"));
    Tap("OmniSelector/List/Row1");
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    // The pick is checked in the selector's own value as well as in the label: the second row,
    // Row1, has the value 1.
    EXPECT_EQ(FilterForOmniSelectorManager::Instance()->period_type_filter.GetCurrentValue(), 1);
    EXPECT_EQ(ReportCardPanelUI::Instance()->period_type_main_label->Text(), Localize("report_card_filter_period_all"));

    openByTouch("Tasks");
    ASSERT_TRUE(WaitUntil([] { return Tasks()->GetTaskFilter() != nullptr; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    RunFor(0.5s);
    auto& scroll = Find<ScrollView>("TaskViewPanel/Scroll");
    const float before = scroll.Offset();
    // The finger goes up the screen, which is up in the world too.
    const QPointF middle = WorldBounds(scroll).center();
    TouchDown(0, middle);
    // Ten moves of 40 units, 400 in all, so the list sees a finger that travels and not one that
    // jumps. The finger pushes the content up, which must increase the scroll offset.
    for (int step = 1; step <= 10; ++step)
        TouchMove(0, middle + QPointF(0, 40 * step));
    TouchUp(0);
    RunFor(0.5s);
    EXPECT_GT(scroll.Offset(), before) << "a drag moves the list on";
    // A tap on a list still gliding only stops it.
    ASSERT_TRUE(WaitUntil([&] { return scroll.Momentum() == 0; }));

    // The first card whose middle is in view.
    const auto cards = Tasks()->base_table->LiveCells();
    // After the drag the first live cell may lie partly or wholly above the view, where a tap on
    // its middle would miss it. The middle is mapped into the scroll view's own coordinates, which
    // is what contains() expects.
    const auto inView = std::ranges::find_if(cards, [&](const SceneObject* card) {
        return scroll.contains(scroll.mapFromItem(card, QPointF(card->width() / 2, card->height() / 2)));
    });
    ASSERT_NE(inView, cards.end());
    Tap(**inView);
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    RunFor(0.5s);
    Tap("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DetailTaskInfoPanel"));
    EXPECT_TRUE(IsShown("TaskViewPanel/Table"));
}

} // namespace
} // namespace orbisk::test
