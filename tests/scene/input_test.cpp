/*
 * Feeds clicks, taps, drags, wheel steps, keys and touches into a loaded scene and checks who
 * receives them. An InputProbe reports events as lines such as "a.press" to Trace, and Trace::Take
 * hands over the lines gathered since the last take, so a check covers just the steps in between.
 * Tests of dialogs and focus read texts and active states instead, and the last ones poll Keyboard
 * and Pointer, whose changes hold for one frame.
 */
#include "scene/input/keyboard.h"
#include "scene/input/notifications.h"
#include "scene/input/pointer.h"
#include "scene/layout/coordinates.h"
#include "scene/probes/probe.h"
#include "scene/widgets/drop_down.h"
#include "scene/widgets/input.h"
#include "support/scene/scene_test.h"

#include <QKeyEvent>

namespace orbisk::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class PointerAndKeysTest : public SceneTest {
protected:
    // Pad a spans x 0 to 200 and pad b 400 to 600, so points further right hit neither. What is
    // passed in more joins the same document and can use Pad too.
    void LoadPads(const std::string& more = {})
    {
        Load(R"(component Pad: SceneObject { width: 200; height: 100; hitArea: true; InputProbe {} }
                Pad { objectName: "a"; Text { anchors.fill: parent; text: "caption" } }
                Pad { objectName: "b"; x: 400 })" +
             more);
    }
};

TEST_F(PointerAndKeysTest, APressArrivesBeforeTheOldSelectionIsLost)
{
    Resize(640, 360);
    LoadPads();
    Click("a");
    EXPECT_THAT(Trace::Take(), ElementsAre("a.hover", "a.press", "a.select", "a.release", "a.click"));
    // Pad b gets its press while a is still selected, and a is deselected only after that. A right
    // click selects as well, but ends in its own event instead of "click".
    Click("b", Qt::RightButton);
    EXPECT_THAT(Trace::Take(),
                ElementsAre("a.leave", "b.hover", "b.press", "a.deselect", "b.select", "b.release", "b.right click"));

    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Escape);
    Wheel("b", -2);
    // The pointer rests on b for a second so that the tooltip comes up; the click on empty space
    // then ends tooltip, hover and selection, in that order.
    RunFor(1s);
    Click(QPointF(900, 100));
    EXPECT_THAT(Trace::Take(), ElementsAre("b.navigate", "b.cancel", "b.scroll -2", "b.tooltip", "b.no tooltip",
                                           "b.leave", "b.deselect"));
}

TEST_F(PointerAndKeysTest, ATapClicksOnceAndTwoQuickOnesAreADoubleClick)
{
    LoadPads();
    Tap("a");
    EXPECT_THAT(Trace::Take(), ElementsAre("a.hover", "a.press", "a.select", "a.release", "a.click", "a.leave"));
    // The pause keeps the first two taps apart, so the second is a fresh click. The third follows
    // the second at once and makes the double click.
    Step(1s);
    Tap("a");
    EXPECT_THAT(Trace::Take(), Not(Contains("a.double click")));
    Tap("a");
    EXPECT_THAT(Trace::Take(), Contains("a.double click"));
}

TEST_F(PointerAndKeysTest, TheSecondOfTwoQuickTapsOnADialogDoesNotReachTheOneThatReplacedIt)
{
    // The answer's button lies where the question's was.
    Load(R"(
        Modal { id: question; objectName: "Question"; anchors.fill: parent
                Button { objectName: "Yes"; text: "Yes"; width: 200
                         onClicked: { question.active = false; answer.active = true } } }
        Modal { id: answer; objectName: "Answer"; active: false; anchors.fill: parent
                Button { objectName: "Close"; text: "Close"; width: 200; onClicked: answer.active = false }
                Button { objectName: "Count"; text: "Count"; x: 400; width: 200; onClicked: text = "Counted" } })");
    const auto& yes = Find<QQuickItem>("Yes");
    // Taken before the first tap, because that tap hides Yes. The same point serves for Close
    // afterwards.
    const QPointF place = ToWorld(yes, {yes.width() / 2, yes.height() / 2});
    auto& answer = Find("Answer");
    Tap(place);
    Tap(place);
    EXPECT_TRUE(answer.IsActive()) << "the second tap was meant for the question";
    // After 0.4 s a tap no longer counts as the second of a quick pair, so the same point now
    // closes the answer.
    Step(0.4s);
    Tap(place);
    EXPECT_FALSE(answer.IsActive());

    // A quick pair within a dialog that was up before both counts twice.
    answer.SetActive(true);
    // By the end of this wait the answer has been up for a while, so both quick clicks below land:
    // Count changes its text, then Close hides the dialog.
    Step(1s);
    Click("Answer/Count");
    Click(place);
    EXPECT_EQ(Find("Answer/Count").property("text").toString(), "Counted");
    EXPECT_FALSE(answer.IsActive());
}

TEST_F(PointerAndKeysTest, AQuickTapElsewhereReachesTheDialogThatCameBackUnderTheOneClosed)
{
    Load(R"(
        Modal { id: pause; objectName: "Pause"; anchors.fill: parent
                Button { objectName: "Options"; text: "Options"; width: 200
                         onClicked: { pause.active = false; options.active = true } }
                Button { objectName: "Resume"; text: "Resume"; y: 200; width: 200; onClicked: text = "Resumed" } }
        Modal { id: options; objectName: "Options"; active: false; anchors.fill: parent
                Button { objectName: "Cancel"; text: "Cancel"; width: 200
                         onClicked: { options.active = false; pause.active = true } } })");
    Click("Pause/Options");
    // Cancel lies where Options was, so without the wait its click could be taken for the second
    // of a quick pair.
    Step(1s);
    Click("Options/Cancel");
    // Pause has only just come back, but Resume lies 200 below Cancel, and a quick press at
    // another place must count.
    Click("Pause/Resume");
    EXPECT_EQ(Find("Pause/Resume").property("text").toString(), "Resumed");
}

TEST_F(PointerAndKeysTest, ADragOntoAnotherObjectDropsAndDoesNotClick)
{
    LoadPads();
    // Pad b is pad a moved by 400, so this offset carries a point of a into b; the 20 in height is
    // little against pads that are 100 high.
    Drag("a", {400, 20});
    const auto trace = Trace::Take();
    EXPECT_THAT(trace, IsSupersetOf({"a.drag start", "b.under a", "a.drag end", "a.release", "b.gets a"}));
    // The suffix matches "click", "double click" and "right click" of either pad.
    EXPECT_THAT(trace, Not(Contains(testing::EndsWith("click"))));
    EXPECT_EQ(Find<InputProbe>("a").dragged, QPointF(400, 20));
}

TEST_F(PointerAndKeysTest, ARowThatScrollsItsListGetsItsDragAndReleaseButNoClick)
{
    LoadPads(R"(
        Flickable { objectName: "list"; y: 200; width: 200; height: 400; contentHeight: 2000; clip: true
                    Pad { objectName: "row"; y: 200 } Pad { objectName: "far"; y: 1500 } })");
    // contentY grows as the content moves up, so the 100 of this drag counts upwards.
    Drag("row", {0, 100});
    const auto trace = Trace::Take();
    EXPECT_THAT(trace, IsSupersetOf({"row.drag start", "row.drag end", "row.release"}));
    EXPECT_THAT(trace, Not(Contains("row.click")));
    EXPECT_GT(Find<QQuickItem>("list").property("contentY").toReal(), 50);

    // The list has to come to rest first, since a press on a Flickable that still glides stops it
    // instead of clicking the row.
    RunFor(5s);
    Click("far");
    EXPECT_THAT(Trace::Take(), Contains("far.click"));
}

TEST_F(PointerAndKeysTest, APanelBlocksWhatIsBehindItUnlessItIsTransparent)
{
    // The MouseArea has no probe, so it shows its click by renaming itself. With it the test
    // covers plain Qt Quick items as well as scene objects.
    LoadPads(R"(
        Panel { objectName: "cover"; anchors.fill: parent; hitArea: true; depth: Layer.Dialog }
        MouseArea { objectName: "plain"; x: 800; width: 50; height: 50; onClicked: objectName = "clicked" })");
    Click("a");
    Click("plain");
    EXPECT_THAT(Trace::Take(), IsEmpty());
    EXPECT_FALSE(TryFind("clicked"));

    // The panel stays active and keeps its hitArea, so alpha 0 alone is what lets the clicks
    // through.
    Find<Panel>("cover").SetAlpha(0);
    EXPECT_TRUE(Find("cover").IsActiveInHierarchy());
    Click("a");
    Click("plain");
    EXPECT_THAT(Trace::Take(), Contains("a.click"));
    EXPECT_TRUE(TryFind("clicked"));
}

TEST_F(PointerAndKeysTest, DepthPutsPanelsInFrontAndPopUpsAboveThemAll)
{
    Load(R"(component Pane: Panel { width: 400; height: 300; hitArea: true; InputProbe {} }
            Pane { objectName: "front"; y: 300; depth: Layer.Dialog }
            Pane { objectName: "back"; depth: Layer.Page
                   Pane { objectName: "inner"; y: 300; depth: Layer.Console }
                   DropDown { objectName: "Choice"; y: 200; width: 400; items: ["One", "Two", "Three"] } })");
    // front and inner cover the same place, y 300 to 600. inner names a layer of its own but sits
    // within back, and the click must go to front.
    Click(QPointF(200, 270));
    EXPECT_THAT(Trace::Take(), AllOf(Contains("front.click"), Not(Contains("inner.click"))));

    Click("Choice");
    // Choice belongs to back, which lies behind front, yet the click must reach its open list and
    // not front.
    Click(FindText("Three"));
    EXPECT_EQ(Find<DropDown>("Choice").label->Text(), "Three");
    EXPECT_THAT(Trace::Take(), Not(Contains("front.press")));
}

TEST_F(PointerAndKeysTest, AFieldGivesUpTheKeyboardBeforeAPressElsewhereAndWhenHidden)
{
    LoadPads(R"(
        SceneObject { objectName: "form"; y: 300; width: 200; height: 40
                      TextInput { objectName: "field"; anchors.fill: parent } })");
    TypeInto("field", "Київ 1");
    EXPECT_TRUE(Shows("Київ 1"));
    EXPECT_TRUE(Keyboard::IsTextInputFocused());
    // The check runs at the moment the press is traced. A look after Click would only tell that
    // the field lost the keyboard at some time, not that it did so before the press.
    Runtime::Get<Trace>().OnLine.Add(
        this, [](const std::string& line) { EXPECT_FALSE(line == "a.press" && Keyboard::IsTextInputFocused()); });
    Click("a");

    TypeInto("field", "x");
    // The field shows "x" alone, so TypeInto replaces the earlier text and does not add to it.
    EXPECT_THAT(VisibleTexts(), ElementsAre("caption", "x"));
    // Only the parent is hidden; the field must let go of the keyboard although nothing was done
    // to it directly.
    Find("form").SetActive(false);
    EXPECT_FALSE(Keyboard::IsTextInputFocused());
}

TEST_F(PointerAndKeysTest, APanelThatOpensOverTheFocusedControlTakesTheKeyboardAndGivesItBack)
{
    Load(R"(
        Button { objectName: "Behind"; text: "Behind"; onClicked: text = "Pressed" }
        Input { objectName: "Field"; y: 200; width: 300 }
        Panel { objectName: "Over"; anchors.fill: parent; hitArea: true; active: false; depth: Layer.Dialog }
        Panel { objectName: "Keys"; y: 180; width: 400; height: 120; hitArea: true; keepsInputFocus: true
                active: false; depth: Layer.Keyboard })");
    // Behind needs the focus before the panel opens, or the keys sent below would miss it in any
    // case and prove nothing.
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(SceneObject::Enclosing(Scene::Instance().Window().activeFocusItem()), &Find("Behind"));
    Find("Over").SetActive(true);
    Step();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
        PressKey(key);
    EXPECT_FALSE(Shows("Pressed"));

    Find("Over").SetActive(false);
    Step();
    // No Tab comes before this key, so it reaches Behind only if the focus came back by itself.
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(Shows("Pressed"));

    // What serves a field, as the on-screen keyboard does, leaves it the typing.
    Click("Field");
    // Keys has keepsInputFocus set, unlike Over, so opening it leaves the focus in Field.
    Find("Keys").SetActive(true);
    Step();
    Type("ab");
    EXPECT_EQ(Find<Input>("Field").Text(), "ab");
}

TEST_F(PointerAndKeysTest, PolledChangesLastOneFrame)
{
    LoadPads();
    HoldKey(Qt::Key_Enter);
    // The key held is Key_Enter while the question is about Key_Return: Keyboard treats the two as
    // one.
    EXPECT_TRUE(Keyboard::WentDown(Qt::Key_Return));
    Press(QPointF(700, 100));
    // Press has moved on by a frame, so the key is no longer newly down, though still held.
    EXPECT_FALSE(Keyboard::WentDown(Qt::Key_Return));
    EXPECT_TRUE(Keyboard::IsHeld(Qt::Key_Return));
    EXPECT_TRUE(Pointer::WentDown());
    EXPECT_EQ(Pointer::Position(), QPointF(700, 100));
    EXPECT_FALSE(Pointer::IsOverWidget());

    MoveTo("a");
    EXPECT_TRUE(Pointer::IsHeld() && !Pointer::WentDown() && Pointer::IsOverWidget());
    Release();
    EXPECT_TRUE(Pointer::WentUp() && !Pointer::IsHeld());
    Wheel(QPointF(700, 100), 3);
    EXPECT_EQ(Pointer::WheelSteps(), 3);
    Step();
    EXPECT_EQ(Pointer::WheelSteps(), 0);

    // Key_Enter is still held here. A window without focus may not hear of the release, so losing
    // the focus must let go of the keys.
    QFocusEvent lost(QEvent::FocusOut);
    QCoreApplication::sendEvent(&Scene::Instance().Window(), &lost);
    Step();
    EXPECT_FALSE(Keyboard::IsHeld(Qt::Key_Return));
}

TEST_F(PointerAndKeysTest, TellsTheLeftAndTheRightShiftApart)
{
    LoadPads();
    // Both Shift keys arrive as Qt::Key_Shift, and the event is built by hand because its scan
    // code alone tells the side.
    const auto send = [](QEvent::Type type, std::uint32_t scanCode) {
        QKeyEvent event(type, Qt::Key_Shift, {}, scanCode, 0, 0);
        QCoreApplication::sendEvent(&Scene::Instance().Window(), &event);
    };
    constexpr std::uint32_t LEFT = 50;
    constexpr std::uint32_t RIGHT = 62;
    send(QEvent::KeyPress, RIGHT);
    Step();
    EXPECT_TRUE(Keyboard::WentDown(Qt::Key_Shift, Keyboard::Side::Right));
    EXPECT_FALSE(Keyboard::IsHeld(Qt::Key_Shift, Keyboard::Side::Left));

    send(QEvent::KeyPress, LEFT);
    // Left goes down before Right comes up, in the same frame, so the question without a side must
    // still find Shift held.
    send(QEvent::KeyRelease, RIGHT);
    Step();
    EXPECT_TRUE(Keyboard::WentUp(Qt::Key_Shift, Keyboard::Side::Right));
    EXPECT_FALSE(Keyboard::IsHeld(Qt::Key_Shift, Keyboard::Side::Right));
    EXPECT_TRUE(Keyboard::IsHeld(Qt::Key_Shift, Keyboard::Side::Left));
    EXPECT_TRUE(Keyboard::IsHeld(Qt::Key_Shift));
}

TEST_F(PointerAndKeysTest, FollowsEachFingerOverEmptySpace)
{
    // Leaves the finger id open and compares only position and phase.
    const auto is = [](QPointF position, TouchPhase phase) { return testing::FieldsAre(testing::_, position, phase); };
    LoadPads();
    TouchDown(4, QPointF(600, 100));
    TouchDown(7, QPointF(800, 200));
    // Each call takes a frame: finger 4 began one earlier and is Stationary by the time finger 7
    // lands.
    EXPECT_THAT(Pointer::Touches(),
                ElementsAre(is({600, 100}, TouchPhase::Stationary), is({800, 200}, TouchPhase::Began)));
    const int second = Pointer::Touches().back().fingerId;

    TouchMove(7, QPointF(900, 250));
    // The position follows the first finger, so the move of the second leaves it at (600, 100).
    EXPECT_EQ(Pointer::Position(), QPointF(600, 100));
    TouchUp(4);
    EXPECT_THAT(Pointer::Touches(),
                ElementsAre(is({600, 100}, TouchPhase::Ended), is({900, 250}, TouchPhase::Stationary)));
    EXPECT_TRUE(Pointer::WentUp());
    TouchUp(7);
    // An ended touch stays in the list for one frame, so the first is gone by now, and the second
    // keeps the id it began with.
    EXPECT_THAT(Pointer::Touches(), ElementsAre(testing::Field(&Touch::fingerId, second)));
    Step();
    EXPECT_THAT(Pointer::Touches(), IsEmpty());
}

} // namespace
} // namespace orbisk::test
