/*
 * Starts the hub against the demo school server and walks through its pages as a user would,
 * pressing widgets and reading texts by their scene paths. Each journey launches afresh, as a
 * pupil, a teacher or with no sign-in, then waits for each page to load before it compares. Waits
 * that later lines depend on are ASSERTs, so a page that never comes ends the journey there, while
 * single facts are EXPECTs. Some journeys also reach past the scene into the BannerManager's
 * panels or the server, to change data or to see what a page holds. Positions are compared in
 * scene pixels after a pause, as panels slide and the window is resized on the way.
 */
#include "app_services/localization/localize.h"
#include "data/catalogue/games/game_description_data.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/selector/omni_selector.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/hub_events.h"
#include "journeys/journey.h"
#include "scene/objects/deferred.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/demo/subjects.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;

class HubPages : public Journey {
protected:
    // Looked up afresh at each call and returned as a copy, so the text stays usable after the
    // panel is closed or built again.
    std::string Title() { return Find<Label>("BannerTopPanel/Title").Text(); }
    std::string TextOf(std::string_view path) { return Find<Label>(path).Text(); }

    /// Where an item stands, in the window's pixels.
    QRectF Bounds(std::string_view path)
    {
        // Mapping to the scene takes in the scale and offset of every parent, so rectangles of
        // widgets from different panels can be compared directly.
        QQuickItem& item = Find(path);
        return item.mapRectToScene(item.boundingRect());
    }
};

TEST_F(HubPages, EachScreenOfTheTableStandsInItsPlaceAtItsDepthBuiltWhenItsRowSays)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    const auto builtScreen = [&](std::string_view name) -> const SceneObject* {
        for (const QQuickItem* child : Find("Hub").childItems()) {
            const auto* object = qobject_cast<const SceneObject*>(child);
            if (object && !qobject_cast<const Deferred*>(child) && object->Name() == name)
                return object;
        }
        return nullptr;
    };
    const auto standing = [&] {
        std::vector<std::string> names;
        for (const QQuickItem* child : Find("Hub").childItems()) {
            const auto* standIn = qobject_cast<const Deferred*>(child);
            const auto* object = qobject_cast<const SceneObject*>(child);
            // A child that is neither kind gets an empty name and is left out of the list.
            const std::string name = standIn ? standIn->name : object ? object->Name() : "";
            // A screen that has been built stands right after its stand-in.
            if (!name.empty() && (names.empty() || names.back() != name))
                names.push_back(name);
        }
        return names;
    };
    std::vector<std::string> rows;
    for (const HubScreen& screen : AllHubScreens())
        rows.emplace_back(screen.name);
    std::vector<std::string> found = standing();
    // The hub may have children that the table does not name. With those dropped, the list must
    // equal the rows exactly, so a row that is missing, doubled or out of order fails.
    std::erase_if(found, [&](const std::string& name) { return std::ranges::find(rows, name) == rows.end(); });
    EXPECT_EQ(found, rows);

    for (const HubScreen& screen : AllHubScreens()) {
        const SceneObject* built = builtScreen(screen.name);
        if (screen.built == Built::AtOnce)
            EXPECT_NE(built, nullptr) << screen.name;
        // The EXPECT above does not stop the journey, so null is still possible here. A depth of 0
        // means that the row gives none, and z is then not checked.
        if (built && screen.depth != 0)
            EXPECT_EQ(built->z(), screen.depth) << screen.name;
    }
    // One that nobody has asked for yet is built in its place.
    const std::vector<std::string> before = standing();
    // The screen must still be unbuilt here, or the build below would prove nothing.
    ASSERT_EQ(builtScreen("LogoutPanel"), nullptr);
    ASSERT_TRUE(Deferred::BuildNaming("LogoutPanel"));
    EXPECT_NE(builtScreen("LogoutPanel"), nullptr);
    EXPECT_EQ(standing(), before);

    // Each that waits is built from its own file, which the start has not compiled, at its row's depth if it gives one.
    for (const HubScreen& screen : AllHubScreens()) {
        if (screen.built != Built::WhenAsked)
            continue;
        // Only a throw fails this line. Whether the screen now exists is told by the lookup that
        // follows.
        EXPECT_NO_THROW(Deferred::BuildNaming(screen.name)) << screen.name;
        const SceneObject* built = builtScreen(screen.name);
        // Fatal, because the depth check below dereferences the pointer.
        ASSERT_NE(built, nullptr) << screen.name;
        if (screen.depth != 0)
            EXPECT_EQ(built->z(), screen.depth) << screen.name;
    }
    EXPECT_EQ(standing(), before);
}

TEST_F(HubPages, TheProfileMenuShowsWhoIsSignedInFollowsTheServerAndOpensEachPage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    Click("BannerTopPanel/Profile");
    ASSERT_TRUE(WaitForShown("ProfilePanel/Body"));
    // The name, the group and the school may load only now.
    EXPECT_TRUE(WaitUntil([&] {
        // An amount of "0" is taken as a balance that has not come yet, so the demo pupil must
        // have some money for this wait to end.
        return TextOf("ProfilePanel/UserName") == "Olena Koval" && !TextOf("ProfilePanel/SchoolName").empty() &&
               TextOf("ProfilePanel/Money/Amount") != "0";
    }));
    EXPECT_EQ(TextOf("ProfilePanel/UserName"), "Olena Koval");
    EXPECT_EQ(TextOf("ProfilePanel/GroupName"), "6-A");
    EXPECT_EQ(TextOf("ProfilePanel/SchoolName"), "Sunflower School");
    // The expected amount is read from the server, so the demo balance may change without touching
    // this line.
    EXPECT_EQ(TextOf("ProfilePanel/Money/Amount"), std::to_string(Server().Balance(demo::PUPIL, "SCH")));
    EXPECT_TRUE(WaitUntil([&] { return Find<Texture>("ProfilePanel/Avatar").HasImage(); }));
    RunFor(0.5s);
    Screenshot("hub_profile_menu");

    // What the school changes reaches the open menu and the top bar.
    const int experience = std::stoi(TextOf("ProfilePanel/Experience/Amount"));
    // Experience is added to what the pupil had, while the balance is replaced. From 40 the menu
    // must come to 55, whereas the money must read 1234 whatever it was before.
    Server().AddExperience(demo::PUPIL, school::BIOLOGY, 15);
    Server().SetBalance(demo::PUPIL, "SCH", 1234);
    EXPECT_TRUE(WaitUntil([&] { return TextOf("ProfilePanel/Experience/Amount") == std::to_string(experience + 15); }));
    EXPECT_TRUE(WaitUntil([&] { return TextOf("ProfilePanel/Money/Amount") == "1234"; }));
    EXPECT_TRUE(WaitUntil([&] { return TextOf("BannerTopPanel/Money/Amount") == "1234"; }));
    Resize(720, 1280);
    RunFor(0.5s);
    // Measured after the turn to portrait, so that the menu built again below is compared in the
    // same orientation.
    const double portraitWidth = Find("ProfilePanel/Body").width();
    Click("ProfilePanel/Outside");
    ASSERT_TRUE(WaitForHidden("ProfilePanel"));

    // Closed, the menu is let go; opened again, in portrait now, it is built with all it showed, as wide as before.
    RunFor(0.5s);
    EXPECT_EQ(BannerManager::Instance()->Panels().profile_panel_ui.BuiltPanel(), nullptr) << "kept once closed";
    // The picture is there from the first frame in which the menu slides in.
    Click("BannerTopPanel/Profile");
    // The slot is asked, not the scene, because the panel itself was let go and is only now being
    // built.
    const PanelSlot& menu = BannerManager::Instance()->Panels().profile_panel_ui;
    ASSERT_TRUE(WaitUntil([&] { return menu.IsVisible(); }));
    // This must come before the wait for the body, which would give a late picture time to arrive
    // and hide the fault.
    EXPECT_TRUE(Find<Texture>("ProfilePanel/Avatar").HasImage()) << "no picture as the menu slides in";
    ASSERT_TRUE(WaitForShown("ProfilePanel/Body"));
    EXPECT_EQ(TextOf("ProfilePanel/UserName"), "Olena Koval");
    EXPECT_EQ(TextOf("ProfilePanel/GroupName"), "6-A");
    EXPECT_EQ(TextOf("ProfilePanel/SchoolName"), "Sunflower School");
    EXPECT_EQ(TextOf("ProfilePanel/Experience/Amount"), std::to_string(experience + 15));
    EXPECT_EQ(TextOf("ProfilePanel/Money/Amount"), "1234");
    EXPECT_EQ(Find("ProfilePanel/Body").width(), portraitWidth);
    ScreenshotBothWays("hub_profile_menu_built_again");
    Click("ProfilePanel/Outside");
    ASSERT_TRUE(WaitForHidden("ProfilePanel"));

    // One menu button, the page it must open and the key of the title expected over that page.
    struct Entry {
        const char* name;
        const char* page;
        const char* titleKey;
    };
    // Books and Games open the same panel, so only the title tells those two apart. Each turn
    // starts from the page that the last one left open.
    for (const auto& [name, page, titleKey] : {
             Entry{"Books", "GamesViewPanel", "profile_books"},
             Entry{"ReportCard", "ReportCardPanel", "profile_report_card"},
             Entry{"Tasks", "TaskViewPanel", "profile_tasks"},
             Entry{"Shop", "ShopPanel", "profile_shop_items"},
             Entry{"Tutor", "DescriptionGameInfoPanel", "profile_game_detail_info"},
             Entry{"Island", "DescriptionGameInfoPanel", "profile_game_detail_info"},
             Entry{"Games", "GamesViewPanel", "profile_games"},
             Entry{"Options", "OptionsPage", "profile_options"},
         }) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(name));
        EXPECT_TRUE(WaitForShown(page));
        EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
        EXPECT_EQ(Title(), Localize(titleKey));
        EXPECT_TRUE(IsShown("BannerTopPanel/Profile"));
    }
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ChangeProfile"));
    EXPECT_TRUE(WaitForShown("ChangeProfilePanel"));
}

TEST_F(HubPages, TheStatusPanelsButtonOpensTheReportCard)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    // Shown directly through its slot, so the journey does not depend on what makes the hub open
    // this panel.
    BannerManager::Instance()->Panels().status_panel_ui.Show();
    ASSERT_TRUE(WaitForShown("StatusPanel/ReportCard"));
    RunFor(0.5s);
    Click("StatusPanel/ReportCard");
    EXPECT_TRUE(WaitForShown("ReportCardPanel"));
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_EQ(Title(), Localize("profile_report_card"));
}

TEST_F(HubPages, TheControllersListOpensAtTheTopLeftCornerOfItsWidget)
{
    Launch();
    ASSERT_TRUE(WaitForShown("GamesViewPanel"));
    int picked = -1;
    // The list is opened once in each orientation, from items made anew on each turn because the
    // hub takes them over.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(width);
        Resize(width, height);
        RunFor(0.5s);
        std::vector<std::shared_ptr<SelectorItemData>> items;
        for (const char* text : {"one", "two", "three"}) {
            items.push_back(std::make_shared<SelectorItemData>());
            items.back()->ItemText = text;
            items.back()->OnSelectedDelegate = {
                // The index is copied when the item is added, giving 0, 1 and 2. Held by reference
                // it could not tell the rows apart. The picked row is written to the variable
                // outside the loop.
                this, [&, index = static_cast<int>(items.size()) - 1](SelectorItem&) { picked = index; }};
        }
        BannerManager::Instance()->CreateOmniSelector(Find("BannerTopPanel/Title"), std::move(items));
        // Rows count from 0, so Row2 is the last of the three, and the whole list is there once it
        // shows.
        ASSERT_TRUE(WaitForShown("OmniSelector/List/Row2"));
        RunFor(0.3s);
        Screenshot("hub_list_" + std::to_string(width));
        // 300 wide and 50 a row in the UI's units, from the widget's left edge and top, in either orientation.
        const QRectF widget = Bounds("BannerTopPanel/Title");
        const QRectF list = Bounds("OmniSelector/List");
        // Scene pixels to one UI unit. If the hub were 360 pixels high in a window set to 720, the
        // unit would be 0.5 and the list should measure 150 by 75.
        const qreal unit = Bounds("Hub").height() / height;
        EXPECT_NEAR(list.left(), widget.left(), 1);
        EXPECT_NEAR(list.top(), widget.top(), 1);
        EXPECT_NEAR(list.width(), 300 * unit, 1);
        // Three rows of 50 units each, so this number follows the count of items above.
        EXPECT_NEAR(list.height(), 150 * unit, 1);
        Click("OmniSelector/List/Row1");
        ASSERT_TRUE(WaitForHidden("OmniSelector"));
        EXPECT_EQ(picked, 1);
    }
}

TEST_F(HubPages, ForATeacherTheMenuNamesTheRoleInPlaceOfAGroup)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::TEACHER));
    Click("BannerTopPanel/Profile");
    ASSERT_TRUE(WaitForShown("ProfilePanel/Body"));
    // The role may arrive after the menu has opened, so it is waited for, and compared in the
    // current language.
    EXPECT_TRUE(WaitUntil([&] { return TextOf("ProfilePanel/GroupName") == Localize("duty_teacher_key"); }));
    EXPECT_EQ(TextOf("ProfilePanel/SchoolName"), "Sunflower School");
}

TEST_F(HubPages, BesideTheReportCardEachContentTypeShowsItsPageAndInPortraitBackUncoversTheCard)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    // Also a precondition for the press on the first subject further down, which needs at least
    // one root.
    ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    Screenshot("hub_report_card_landscape");
    // The landscape width, kept to prove later that the turn to portrait took effect.
    const double width = Bounds("Hub").width();
    EXPECT_NEAR(Bounds("GamesViewPanel").left(), Bounds("ReportCardPanel").right(), 8);

    // The number is the position in the content type list: here 5 is books, 1 tasks, 0 games and 6
    // items. The first argument must name the page that is showing at that moment, which is why it
    // changes between the calls.
    ASSERT_NO_FATAL_FAILURE(PickContentType("GamesViewPanel", 5));
    EXPECT_EQ(BannerManager::Instance()->ReportCard().CurrentContentType(), ContentType::Books);
    ASSERT_NO_FATAL_FAILURE(PickContentType("GamesViewPanel", 1));
    EXPECT_TRUE(WaitForShown("TaskViewPanel/Table"));
    EXPECT_FALSE(IsShown("GamesViewPanel"));
    ASSERT_NO_FATAL_FAILURE(PickContentType("TaskViewPanel", 0));
    EXPECT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    EXPECT_FALSE(IsShown("TaskViewPanel"));
    EXPECT_EQ(Title(), Localize("profile_report_card"));

    // Asked for again while it is open, the card stays as it is: only the menu closes.
    int opened = 0;
    // Counts openings from here on, so the first opening of the card is not included.
    HubEvents::Instance().OnReportCardLoadAndOpen.Add(this, [&] { ++opened; });
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("ReportCard"));
    ASSERT_TRUE(WaitForHidden("ProfilePanel"));
    RunFor(0.5s);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(IsShown("GamesViewPanel/Table/0001"));

    // In portrait the card has the whole width, and a subject's page covers it until back.
    Resize(720, 1280);
    RunFor(1s);
    const double portraitWidth = Bounds("Hub").width();
    ASSERT_LT(portraitWidth, width);
    EXPECT_NEAR(Bounds("ReportCardPanel").width(), portraitWidth, 1);
    // The games page waits just beyond the right edge, with one pixel allowed for rounding.
    EXPECT_GE(Bounds("GamesViewPanel").left(), portraitWidth - 1);
    EXPECT_FALSE(IsShown("BannerTopPanel/Back"));
    Screenshot("hub_report_card_portrait");
    // Pressing the first subject slides its page in. Its row is taken from the card itself, since
    // its scene path depends on the data.
    Click(ReportCardPanelUI::Instance()->Reveal({.root = 0})->Object());
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Back"));
    RunFor(1s);
    EXPECT_NEAR(Bounds("GamesViewPanel").left(), 0, 1);
    EXPECT_NEAR(Bounds("GamesViewPanel").width(), portraitWidth, 1);
    // The card has moved out to the left, so its right edge lies at the window's left edge or
    // beyond.
    EXPECT_LE(Bounds("ReportCardPanel").right(), 1);
    Screenshot("hub_report_card_subject_portrait");

    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel/Back"));
    RunFor(1s);
    EXPECT_TRUE(IsShown("ReportCardPanel"));
    EXPECT_NEAR(Bounds("ReportCardPanel").left(), 0, 1);
    EXPECT_NEAR(Bounds("ReportCardPanel").width(), portraitWidth, 1);
    // Back is the exact reverse: the card fills the window again and the games page returns beyond
    // the right edge.
    EXPECT_GE(Bounds("GamesViewPanel").left(), portraitWidth - 1);
    EXPECT_EQ(Title(), Localize("profile_report_card"));
    EXPECT_TRUE(IsShown("BannerTopPanel"));

    // The items stand beside the card too.
    Resize(1280, 720);
    RunFor(1s);
    ASSERT_NO_FATAL_FAILURE(PickContentType("GamesViewPanel", 6));
    EXPECT_TRUE(WaitForShown("ItemsViewPanel"));
    EXPECT_FALSE(IsShown("GamesViewPanel"));
    EXPECT_NEAR(Bounds("ItemsViewPanel").left(), Bounds("ReportCardPanel").right(), 8);
}

TEST_F(HubPages, EachStepFromATaskToItsGameAndBackNamesItsPage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tasks"));
    TasksViewPanelUI& tasks = *BannerManager::Instance()->Panels().tasks_view_panel_ui;
    // The filter can be null until the tasks have come. At least one filtered task is needed, as
    // the first one is pressed below.
    ASSERT_TRUE(WaitUntil([&] { return tasks.GetTaskFilter() && tasks.GetTaskFilter()->FilteredCount() > 0; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    // Looked up at each press rather than kept, so a list that was filled again in between does no
    // harm.
    const auto firstCard = [&]() -> QQuickItem& {
        return tasks.GetTaskFilter()->FilteredItems()[0]->Preview()->Object();
    };
    EXPECT_EQ(Title(), Localize("profile_tasks"));

    // One press and the page it must lead to. The title is waited for separately, as it may change
    // after the page shows. A failed ASSERT in here leaves only this step, not the whole journey.
    const auto step = [&](const Place& press, const char* shown, const char* titleKey) {
        Click(press);
        ASSERT_TRUE(WaitForShown(shown));
        EXPECT_TRUE(WaitUntil([&] { return Title() == Localize(titleKey); })) << titleKey;
        RunFor(0.5s);
    };
    step(firstCard(), "DetailTaskInfoPanel/Name", "profile_task_detail_info");
    step("DetailTaskInfoPanel/Game", "DescriptionGameInfoPanel/Name", "profile_game_detail_info");
    EXPECT_FALSE(IsShown("DetailTaskInfoPanel"));
    step("BannerTopPanel/Back", "DetailTaskInfoPanel/Name", "profile_task_detail_info");
    EXPECT_FALSE(IsShown("DescriptionGameInfoPanel"));
    EXPECT_TRUE(IsShown("BannerTopPanel/Back"));
    step("BannerTopPanel/Back", "TaskViewPanel/Table", "profile_tasks");
    EXPECT_FALSE(IsShown("DetailTaskInfoPanel"));
    // The task list is where the walk began, so there is nothing left to go back to.
    EXPECT_FALSE(IsShown("BannerTopPanel/Back"));

    // From a game's detail, all its tasks, and nothing but them.
    step(firstCard(), "DetailTaskInfoPanel/Name", "profile_task_detail_info");
    step("DetailTaskInfoPanel/Game", "DescriptionGameInfoPanel/Quests", "profile_game_detail_info");
    // Read before the press below, which closes the panel that holds the game.
    const std::string game = Find<DescriptionGameInfoPanelUI>().GamePreviewInfo()->GameInfo()->TechnicalName();
    Click("DescriptionGameInfoPanel/Quests");
    ASSERT_TRUE(WaitForHidden("DescriptionGameInfoPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table"));
    EXPECT_EQ(Title(), Localize("profile_tasks"));
    EXPECT_FALSE(IsShown("BannerTopPanel/Back"));
    for (const auto& card : tasks.GetTaskFilter()->FilteredItems())
        EXPECT_TRUE(card->CheckGameTechName(game));
    // Strictly fewer, so the filter must have left something out. This needs demo tasks that
    // belong to more than one game.
    EXPECT_LT(tasks.GetTaskFilter()->FilteredCount(), tasks.GetTaskFilter()->TotalCount());
}

} // namespace
} // namespace orbisk::test
