/*
 * Walks through the hub by key presses: signing in, picking from a selector, registering, and
 * opening one panel over another. TabTo moves the focus to a control, and the tests then press
 * Return, Space or Escape on it or type. They wait for a panel to show, and mostly let it settle,
 * before they walk on. The last test also checks after each opening and closing that the focus is
 * on something within reach.
 */
#include "core/service/auth.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "journeys/journey.h"
#include "scene/input/hit_test.h"
#include "scene/widgets/input.h"
#include "school_server/demo/demo.h"

#include <QQuickWindow>

namespace orbisk::test {
namespace {

/// A pupil without a mouse: Tab, Return and typing.
class KeyboardJourney : public Journey {
protected:
    // Null when no item in the window has the focus, so callers check before they dereference it.
    static QQuickItem* Focused() { return Scene::Instance().Root().window()->activeFocusItem(); }

    /// Presses Tab until `path` has the keyboard. Nothing that lies behind the hub, such as the game, may get it on
    /// the way.
    [[nodiscard]] bool TabTo(std::string_view path) { return TabTo(Find<QQuickItem>(path)); }
    // Tab is pressed before the first look, so a target that already has the focus is found only
    // if the focus comes round to it again. A target that is third in line is reached on the third
    // press.
    [[nodiscard]] bool TabTo(const QQuickItem& target)
    {
        QQuickItem& game = Find<QQuickItem>("GeoGame");
        // The limit turns a target that Tab never reaches into a failed assertion instead of an
        // endless loop.
        for (int press = 0; press < 80; ++press) {
            PressKey(Qt::Key_Tab);
            QQuickItem* focused = Focused();
            // Checked before the target, so that the walk stops at the first stray focus and names
            // the item that got it.
            if (focused && game.isAncestorOf(focused)) {
                ADD_FAILURE() << "Tab went to " << focused->objectName().toStdString() << " behind the hub";
                return false;
            }
            // A control may hand the focus to an item inside itself, so a descendant of the target
            // counts as the target.
            if (focused == &target || target.isAncestorOf(focused))
                return true;
        }
        return false;
    }

    /// Whether the keyboard is with a control that the pupil can get at, or with none, so that Return and Space press
    /// nothing that lies behind what is on top.
    static bool KeyboardIsInReach()
    {
        QQuickItem* focused = Focused();
        // The content item is the root of the window's items and not a control, so focus resting
        // there counts as none.
        return !focused || focused == Scene::Instance().Root().window()->contentItem() || IsReachable(*focused);
    }
    static std::string FocusedName()
    {
        // Used in failure messages: names the scene object around the focused item, as the item
        // itself may be an unnamed inner part.
        const SceneObject* object = SceneObject::Enclosing(Focused());
        return object ? object->Name() : "nothing";
    }
};

TEST_F(KeyboardJourney, APupilSignsInAndOpensAPageWithTheKeysAlone)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_TRUE(TabTo("BannerTopPanel/Login"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    RunFor(0.5s);
    // The bar stays behind the form, with the page's title.
    EXPECT_TRUE(IsShown("BannerTopPanel/Title"));
    Screenshot("keyboard_login_form");

    // The form starts in the name, and Return goes on to the password and then signs in.
    EXPECT_EQ(Input::Focused(), &Find<Input>("LoginPanel/Name"));
    Type(school::demo::PUPIL);
    PressKey(Qt::Key_Return);
    // Gives the form time to move the focus on, since the password is typed into whichever field
    // has it.
    RunFor(0.1s);
    Type(school::demo::PASSWORD);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForHidden("LoginCompletePanel"));

    ASSERT_TRUE(TabTo("BannerTopPanel/Profile"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("ProfilePanel/Tasks"));
    RunFor(0.3s);
    // The menu is walked with Tab too, instead of OpenFromTheMenu, which clicks.
    ASSERT_TRUE(TabTo("ProfilePanel/Tasks"));
    Screenshot("keyboard_profile_menu");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForHidden("ProfilePanel"));
    ASSERT_TRUE(WaitForShown("TaskViewPanel/Table"));
}

TEST_F(KeyboardJourney, ASelectorOpensAndPicksWithTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/TaskStatus"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    ASSERT_TRUE(TabTo("TaskViewPanel/TaskStatus"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("OmniSelector/List/Row2"));
    RunFor(0.3s);
    ASSERT_TRUE(TabTo("OmniSelector/List/Row2"));
    Screenshot("keyboard_selector");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    // The third row, counted from Row0, has to set the filter itself and not just close the list.
    EXPECT_EQ(FilterForOmniSelectorManager::Instance()->task_status_filter.GetCurrentValue(),
              qel3::TaskStatus::Success);

    // Escape closes a list without a pick.
    ASSERT_TRUE(TabTo("TaskViewPanel/TaskStatus"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("OmniSelector/List"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    // The same key opens the escape menu when no list is open, so the list must use up the press.
    EXPECT_FALSE(IsShown("EscMenuPanel"));
}

TEST_F(KeyboardJourney, ANewPupilChoosesASchoolAndRegistersWithTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_TRUE(TabTo("BannerTopPanel/Login"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    RunFor(0.5s);

    ASSERT_TRUE(TabTo("LoginPanel/ChooseSchool"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("SchoolSelectorPanel/school_item_100"));
    RunFor(0.5s);
    // Picking a school closes the selector and leads back to the sign-in form, from which the walk
    // to Register goes on.
    ASSERT_TRUE(TabTo("SchoolSelectorPanel/school_item_100"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForHidden("SchoolSelectorPanel"));
    RunFor(0.5s);

    ASSERT_TRUE(TabTo("LoginPanel/Register"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
    RunFor(0.5s);
    ASSERT_TRUE(TabTo("RegistrationPanel/Name"));
    Type("bohdan");
    // Return moves on from field to field: the name goes into the first, and the same password
    // into the two after it. No Return follows the last, as the boxes are still to be ticked.
    PressKey(Qt::Key_Return);
    RunFor(0.1s);
    Type("Sunny-Meadow-42");
    PressKey(Qt::Key_Return);
    RunFor(0.1s);
    Type("Sunny-Meadow-42");
    for (const char* box : {"RegistrationPanel/Agreement", "RegistrationPanel/Privacy"}) {
        ASSERT_TRUE(TabTo(box));
        // Pressed once for each box, since a second press would untick it.
        PressKey(Qt::Key_Space);
    }
    ASSERT_TRUE(TabTo("RegistrationPanel/Register"));
    Screenshot("keyboard_registration");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // Registering also signs the new pupil in, under the name typed above.
    EXPECT_EQ(qel3::Auth::Instance().Username(), "bohdan");
}

TEST_F(KeyboardJourney, WhatOpensTakesTheKeyboardFromWhatItCoversAndGivesItBackOnClosing)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    OpenFromTheMenu("Tasks");
    TasksViewPanelUI& tasks = *BannerManager::Instance()->Panels().tasks_view_panel_ui;
    // The filter may not exist yet while the page loads, hence the null check. At least one task
    // is needed because the first one is taken below.
    ASSERT_TRUE(WaitUntil([&] { return tasks.GetTaskFilter() && tasks.GetTaskFilter()->FilteredCount() > 0; }));
    ASSERT_TRUE(WaitForHidden("TaskViewPanel/Loading"));
    RunFor(0.5s);
    // Kept by reference to the end, where the focus is compared with this very item by address, so
    // the page must not rebuild its cards in between.
    QQuickItem& card = tasks.GetTaskFilter()->FilteredItems()[0]->Preview()->Object();
    ASSERT_TRUE(TabTo(card));

    // A task's details over the page.
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    RunFor(0.5s);
    // What was focused underneath is now covered, and a Return pressed there would act on a
    // control the pupil cannot get at.
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " under the task's details";
    // A game's details over those.
    ASSERT_TRUE(TabTo("DetailTaskInfoPanel/Game"));
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Name"));
    RunFor(0.5s);
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " under the game's details";

    // The escape menu.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForShown("EscMenuPanel"));
    RunFor(0.5s);
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " under the escape menu";
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForHidden("EscMenuPanel"));
    RunFor(0.5s);
    // Closing the menu uncovers the game's details again, so the focus has to be on them or on
    // nothing, not on the pages below.
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " after the escape menu";

    // Each Back takes off the topmost panel: first the game's details, then the task's, in the
    // reverse of the order they opened.
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForShown("DetailTaskInfoPanel/Name"));
    RunFor(0.5s);
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " back on the task's details";
    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("DetailTaskInfoPanel"));
    RunFor(0.5s);
    EXPECT_TRUE(KeyboardIsInReach()) << FocusedName() << " back on the tasks";
    // Stricter than being within reach: the focus has to return to the exact card from which the
    // first details were opened.
    EXPECT_EQ(Focused(), &card) << FocusedName();
}

} // namespace
} // namespace orbisk::test
