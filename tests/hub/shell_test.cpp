/*
 * Drives the parts that frame the hub's pages: the question and waiting dialogs, the fader, the
 * slots that build panels on demand, the profile name and the expected balance. Tests with
 * callbacks mostly record them through Note and then compare the whole list, so a missing, doubled
 * or misplaced call fails alike. The slot tests load panels inside Deferred items and follow them
 * from the first request through building and wiring to being let go and built again.
 */
#include "app_services/app_services.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shell/controller/panel_slot.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/frame/balance.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/start_up/fader.h"
#include "support/scene/scene_test.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <array>
#include <fmt/format.h>
#include <memory>

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShellTest : public SceneTest {
protected:
    ShellTest() { OpenAppServices(); }

    // Makes a callback that adds its word to m_notes when called. The word is captured by value,
    // since the callback runs long after this call has returned.
    Callback<> Note(std::string what)
    {
        return {this, [this, what] { m_notes.push_back(what); }};
    }

    std::vector<std::string> m_notes;
};

TEST_F(ShellTest, AnAnswerReachesOnlyTheLatestQuestionAndOnlyOnce)
{
    Load("HubRoot { " + HubScreensQml({"YesNoPanel"}) + " }");
    auto& panel = Find<YesNoPanelUI>();
    const Callback<> abort = Note("abort");
    panel.Ask("Abort?", abort, Note("go on"));
    panel.Ask("Справді вийти з профілю?", Note("leave"), Note("stay"));
    // A question is withdrawn by the callback it was asked with. The one on show is now the
    // second, so this late withdrawal must leave it alone.
    panel.Withdraw(abort);
    RunFor(0.5s);
    Screenshot("yes_no");
    EXPECT_TRUE(Shows("Справді вийти"));

    Click("YesNoPanel/Yes");
    // The second press comes before the panel has had time to hide, and must not answer again.
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_THAT(m_notes, ElementsAre("leave"));

    panel.Ask("Abort?", abort);
    panel.Withdraw(abort);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(ShellTest, AnAnswerMayAskTheNextQuestion)
{
    Load("HubRoot { " + HubScreensQml({"YesNoPanel"}) + " }");
    auto& panel = Find<YesNoPanelUI>();
    // The next question is asked from within the answer to the first, on the same panel. Closing
    // the first must not take the second away with it.
    panel.Ask("First?", {this, [&] { panel.Ask("Second?", Note("yes"), Note("no")); }});
    RunFor(0.5s);
    Click("YesNoPanel/Yes");
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Second?"));

    // Escape counts as the "no" answer.
    PressKey(Qt::Key_Escape);
    EXPECT_THAT(m_notes, ElementsAre("no"));
}

TEST_F(ShellTest, TheWaitCanBeAbortedOnlyIfThatWasOffered)
{
    Load("HubRoot { " + HubScreensQml({"ProcessingPanel"}) + " }");
    auto& panel = Find<ProcessingPanelUI>();
    panel.OnMissClickPressed.Add(Note("aborted"));
    panel.Show(false);
    RunFor(0.5s);
    PressKey(Qt::Key_Escape);
    // Calls the handler directly as well: the refusal must lie in the panel, not just in the key
    // handling.
    panel.DoMissClickPressed();
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_FALSE(IsShown("Abort"));

    panel.Show(true);
    Screenshot("busy");
    Click("Abort");
    EXPECT_FALSE(panel.IsVisible());
    // A single entry, from the Abort button, shows that the two attempts during Show(false)
    // reported nothing.
    EXPECT_THAT(m_notes, ElementsAre("aborted"));
}

TEST_F(ShellTest, TheFaderReportsEachEndAfterItsTime)
{
    Load("HubRoot { Fader {} FaderScreen {} }");
    Fader& fader = *Fader::Instance();
    fader.OnFadeOutStart.Add(Note("uncovering"));
    fader.OnFadeOutComplete.Add(Note("uncovered"));
    fader.OnFadeInStart.Add(Note("covering"));
    fader.OnFadeInComplete.Add(Note("covered"));

    // Fading out uncovers the scene and fading in covers it. At 0.9 s of this one-second fade only
    // its start is reported; its end has come by 1.1 s.
    fader.FadeOut(1);
    RunFor(0.9s);
    EXPECT_THAT(m_notes, ElementsAre("uncovering"));
    RunFor(0.2s);
    // A fade of no length still reports both its start and its end, in that order.
    fader.FadeIn(0);
    RunFor(0.1s);
    EXPECT_THAT(m_notes, ElementsAre("uncovering", "uncovered", "covering", "covered"));
    EXPECT_TRUE(IsShown("FaderPanel"));
}

TEST_F(ShellTest, ASlotBuildsItsDeferredPanelWhenShownAndThenWiresAndPlacesIt)
{
    Load(R"(HubRoot { Deferred { name: "YesNoPanel"; )" + HubScreensQml({"YesNoPanel"}) +
         R"( } Item { objectName: "Bar"; y: 100 } })");
    QQuickItem* bar = TryFind("Bar");
    std::vector<PanelSlot*> table;
    PanelOf<YesNoPanelUI> question{table, "YesNoPanel"};
    const PanelOf<YesNoPanelUI> missing{table, "NoSuchPanel"};
    int wired = 0;
    question.WhenBuilt(this, [&](YesNoPanelUI&) { ++wired; });

    // None of these calls may build the panel. Hiding has nothing to do yet, and the connection is
    // kept until there is a panel to place.
    question.HideIfVisible();
    question.HideAtOnce();
    question.Connect(Edge::Top, bar, 0);
    EXPECT_FALSE(question.IsVisible());
    // A slot is true when its panel can be had, built or not, and false when the scene has none of
    // that name.
    EXPECT_TRUE(question);
    EXPECT_FALSE(missing);
    EXPECT_EQ(question.BuiltPanel(), nullptr);
    EXPECT_EQ(wired, 0);

    question.Show();
    ASSERT_NE(question.built(), nullptr);
    EXPECT_EQ(wired, 1);
    EXPECT_EQ(question->Object().Anchors().Get(Edge::Top).target.get(), bar);
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("YesNoPanel/Yes"));
    question.Show();
    EXPECT_EQ(wired, 1);
    // Asking for a panel that the scene lacks gives null, where BuiltPanel above gives null just
    // because nothing was built yet.
    EXPECT_EQ(missing.Panel(), nullptr);
}

TEST_F(ShellTest, EveryWiringOfASlotRunsOnceWhenItsPanelIsBuilt)
{
    Load(R"(HubRoot { Deferred { name: "YesNoPanel"; )" + HubScreensQml({"YesNoPanel"}) + " } }");
    std::vector<PanelSlot*> table;
    PanelOf<YesNoPanelUI> question{table, "YesNoPanel"};
    std::vector<std::string> wired;
    question.WhenBuilt(this, [&](YesNoPanelUI&) { wired.push_back("frame"); });
    question.WhenBuilt(this, [&](YesNoPanelUI&) { wired.push_back("flow"); });
    EXPECT_THAT(wired, IsEmpty());

    question.Show();
    question.Hide();
    question.Show();
    // Wirings run in the order they were added, and hiding and showing the same panel does not run
    // them again.
    EXPECT_THAT(wired, ElementsAre("frame", "flow"));

    // One added once the panel is there runs at once, and alone.
    question.WhenBuilt(this, [&](YesNoPanelUI&) { wired.push_back("late"); });
    EXPECT_THAT(wired, ElementsAre("frame", "flow", "late"));
}

TEST_F(ShellTest, APageLeftBehindTwoOthersIsLetGoAndBuiltWiredAndPlacedAgainWhenAsked)
{
    const std::array<const char*, 3> names{"YesNoPanel", "NoMoneyPanel", "UserMessagePanel"};
    std::string qml = "HubRoot { ";
    for (const char* name : names)
        qml += fmt::format(R"(Deferred {{ name: "{}"; {} }} )", name, HubScreensQml({name}));
    Load(qml + R"(Item { objectName: "Bar"; y: 100 } })");
    QQuickItem* bar = TryFind("Bar");
    std::vector<PanelSlot*> table;
    // Declared before the pages that are kept among it, so that it is destroyed after them.
    RecentPages recent;
    std::vector<std::unique_ptr<PanelSlot>> pages;
    for (const char* name : names) {
        pages.push_back(std::make_unique<PanelSlot>(table, name, PanelRole::Page));
        pages.back()->KeepAmong(recent);
    }
    PanelSlot& first = *pages[0];
    int wired = 0;
    first.WhenBuilt({this, [&](HUDAnimationPanel&) { ++wired; }});
    first.Connect(Edge::Top, bar, 0);
    // Opens a page as navigation does, hiding the others first unless told not to, then runs long
    // enough for a page left behind to be let go.
    const auto open = [&](const PanelSlot& page, bool isOthersHidden = true) {
        for (const auto& other : pages) {
            if (isOthersHidden && other.get() != &page)
                other->HideIfVisible();
        }
        page.Show();
        RunFor(0.5s);
    };

    open(first);
    // The Ref does not keep the panel alive: it turns false once the panel is gone, which is how
    // the checks below notice it.
    const Ref<HUDAnimationPanel> built = first.BuiltPanel();
    ASSERT_TRUE(built);
    open(*pages[1]);
    EXPECT_TRUE(built) << "let go with only one other opened since, to which a details page's back leads";
    // Not in the turn that builds the page opened: that one is long enough.
    pages[1]->HideIfVisible();
    pages[2]->Show();
    EXPECT_TRUE(built) << "let go in the turn that opens another";
    RunFor(0.5s);
    EXPECT_FALSE(built);
    EXPECT_EQ(first.BuiltPanel(), nullptr);
    EXPECT_TRUE(first) << "it can still be asked for";
    // Only the page two steps back goes. The one just left stays built.
    EXPECT_NE(pages[1]->BuiltPanel(), nullptr);

    open(first);
    ASSERT_NE(first.BuiltPanel(), nullptr);
    // The wiring and the connection belong to the slot, not to the panel, so the new panel gets
    // both without being told again.
    EXPECT_EQ(wired, 2);
    EXPECT_EQ(first.BuiltPanel()->Object().Anchors().Get(Edge::Top).target.get(), bar);
    EXPECT_TRUE(IsShown("YesNoPanel/Yes"));

    // One on show stays, however many are opened over it.
    for (int page = 1; page < 3; ++page)
        open(*pages[page], false);
    EXPECT_NE(first.BuiltPanel(), nullptr);
    EXPECT_EQ(wired, 2);
}

TEST_F(ShellTest, APageShownAloneLetsGoOfThePageJustLeft)
{
    Load(R"(HubRoot { Deferred { name: "YesNoPanel"; )" + HubScreensQml({"YesNoPanel"}) + " } }");
    std::vector<PanelSlot*> table;
    RecentPages recent;
    PanelSlot left{table, "YesNoPanel", PanelRole::Page};
    left.KeepAmong(recent);
    // Stands in for the page shown alone, and itself has nothing to let go of.
    struct Alone : RecentPage {
        bool LetGo() const override { return false; }
    } alone;
    left.Show();
    RunFor(0.5s);
    const Ref<HUDAnimationPanel> built = left.BuiltPanel();
    ASSERT_TRUE(built);

    // The page has to be hidden first, since one on show is kept.
    left.Hide();
    RunFor(0.5s);
    // Here a single page opened since is enough for the one left to go, but still not within this
    // call: it happens in the frames that follow.
    recent.ShownAlone(alone);
    EXPECT_TRUE(built) << "let go in the turn that shows the other";
    Step();
    Step();
    EXPECT_FALSE(built) << "kept under a page shown alone";
    EXPECT_TRUE(left) << "it can still be asked for";
}

TEST_F(ShellTest, ANameIsCutAfter26Characters)
{
    Load("HubRoot { " + HubScreensQml({"ProfilePanel"}) + " }");
    auto& menu = Find<ProfilePanelUI>();
    // Exactly 26 characters, so it stays whole; the "!" makes 27, and the first 26 are kept with
    // three dots after them. Letters are counted, not bytes: these take two each in UTF-8.
    menu.SetUserName("Олександра Нечуй-Левицькая");
    EXPECT_EQ(menu.UserName(), "Олександра Нечуй-Левицькая");
    menu.SetUserName("Олександра Нечуй-Левицькая!");
    EXPECT_EQ(menu.UserName(), "Олександра Нечуй-Левицькая...");
}

TEST(ExpectedMoneyTest, AnAnnouncedChangeCountsUntilTheBalanceMakesIt)
{
    ExpectedMoney money;
    money.SetBalance(100);
    money.Expect(50);
    money.Expect(20);
    money.Expect(20);
    // The balance and all that is announced: 100 + 50 + 20 + 20.
    EXPECT_EQ(money.Value(), 190);
    // A rise of 20 settles one of the two equal announcements, not both: 120 + 50 + 20 is still
    // 190.
    money.SetBalance(120);
    EXPECT_EQ(money.Value(), 190);
    // A fall of 10 matches nothing announced, so 50 and 20 stay expected: 110 + 70 = 180.
    money.SetBalance(110);
    EXPECT_EQ(money.Value(), 180);
}

} // namespace
} // namespace orbisk::test
