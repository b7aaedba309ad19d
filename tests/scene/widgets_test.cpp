/*
 * Checks the widgets through the scene fixture: tests load a piece of QML, act on it with
 * simulated pointer, wheel and keys or by direct calls, and compare texts, geometry and the order
 * of events. Handlers write to m_log, so one comparison covers both what was raised and when. Some
 * results are read right after a call, to show that layout does not wait for a frame; others need
 * a few frames to settle. Two tests measure the heap to find objects or pictures that are kept
 * needlessly.
 */
#include "scene/objects/templates.h"
#include "scene/widgets/canvas_group.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/input.h"
#include "scene/widgets/rich_text.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/text_source.h"
#include "scene/widgets/toggle.h"
#include "support/heap_in_use.h"
#include "support/scene/scene_test.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

std::int64_t BytesInUse()
{
    return HeapBytesInUse();
}

class WidgetsTest : public SceneTest {
protected:
    /// Fifty rows of 100 units in a view of 400.
    ScrollView& LoadList()
    {
        // The content is 50 * 100 = 5000 long, so the offset ends at 5000 - 400 = 4600. The rows
        // are named Row0 to Row49, and a click shows in the row's own text.
        Load(R"(ScrollView { objectName: "List"; width: 300; height: 400; padding: 0
                    Table { objectName: "Rows"; width: parent.width
                        Repeater { model: 50
                            Button { objectName: "Row" + index; height: 100; onClicked: text = "Clicked" } } } })");
        return Find<ScrollView>("List");
    }

    // What the handlers of a test reported, in order of arrival.
    std::vector<std::string> m_log;
};

TEST_F(WidgetsTest, LabelFollowsItsKeyUntilItIsGivenAText)
{
    std::string language = "en";
    // The source reads language by reference, but the widgets ask again only when
    // OnLanguageChanged is raised.
    TextSource::Instance().Connect({this, [&](const std::string& key) { return language + ":" + key; }});
    Load(R"(Label { objectName: "Fixed"; textKey: "a" }  Button { textKey: "b" }  Input { placeholderKey: "c" })");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"en:a", "en:b", "en:c"}));

    // A text set directly ends the binding to the key, so this label ignores the change of
    // language below.
    Find<Label>("Fixed").SetText("Olena");
    language = "uk";
    TextSource::Instance().OnLanguageChanged.Raise();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Olena", "uk:b", "uk:c"}));
}

TEST_F(WidgetsTest, LabelFillsItsKeysPlaceholdersAnewInEachLanguage)
{
    std::map<std::string, std::string> lines{{"size", "{0} x {1} @ {2} Hz"}, {"pupil", "Pupil {0}"}};
    // An unknown key makes at() throw, so a label that asks for anything else does not go
    // unnoticed.
    TextSource::Instance().Connect({this, [&](const std::string& key) { return lines.at(key); }});
    Load(R"(Label { objectName: "Line" })");
    auto& label = Find<Label>("Line");

    label.SetTextKey("size", {1280, 720, 60});
    EXPECT_EQ(label.Text(), "1280 x 720 @ 60 Hz");
    lines["size"] = "{0} x {1} @ {2} Гц";
    // The label must have kept its three values, since the event brings only a new pattern.
    TextSource::Instance().OnLanguageChanged.Raise();
    EXPECT_EQ(label.Text(), "1280 x 720 @ 60 Гц");

    // New values for the same key, a key of its own without any, and a text that ends the binding.
    label.SetTextKey("size", {800, 600, 75});
    EXPECT_EQ(label.Text(), "800 x 600 @ 75 Гц");
    label.SetTextKey("pupil", {"Olena"});
    EXPECT_EQ(label.Text(), "Pupil Olena");
    label.SetTextKey("size");
    // Without values the placeholders stay as they are; those of the earlier call must not come
    // back.
    EXPECT_EQ(label.Text(), "{0} x {1} @ {2} Гц");
    label.SetText("Taras");
    lines["size"] = "changed";
    TextSource::Instance().OnLanguageChanged.Raise();
    EXPECT_EQ(label.Text(), "Taras");
}

TEST_F(WidgetsTest, HeightsHoldStraightAfterSettingText)
{
    Load(R"(Card { objectName: "Card"; width: 300; padding: 20; Label { objectName: "Text"; text: "One line" } })");
    auto& label = Find<Label>("Text");
    const float line = label.Height();

    label.SetText("A description that is far too long for one line of so narrow a card as this one");
    // No step in between: the new height must hold as soon as the text is set. The 3 units allow
    // for lines that are set slightly closer than a single one.
    EXPECT_GE(label.Height(), 3 * line - 3);
    // The padding of 20 counts above and below, and likewise at the sides, which leaves 300 - 40 =
    // 260 for the text.
    EXPECT_EQ(Find<Widget>("Card").Height(), label.Height() + 40);
    EXPECT_LE(label.PrintedSize().width(), 260);
}

TEST_F(WidgetsTest, LabelIsPlainUnlessRichIsAskedFor)
{
    Load(R"(Label { objectName: "Text"; text: "<b>a</b><br>b" })");
    auto& label = Find<Label>("Text");
    const QSizeF plain = label.PrintedSize();
    // As plain text the tags are printed as characters, so the width is that of the whole string.
    EXPECT_NEAR(plain.width(), label.AdvanceOf("<b>a</b><br>b"), 4);

    label.SetRich(true);
    // Now the tags act: one letter on each of two lines, much narrower and nearly twice as high.
    EXPECT_LT(label.PrintedSize().width(), plain.width() / 4);
    EXPECT_GT(label.PrintedSize().height(), 1.8 * plain.height());
}

TEST_F(WidgetsTest, LabelFitsLongTextAsItsOverflowSays)
{
    Load(R"(Label { objectName: "Text"; width: 200; role: Theme.Title; overflow: Label.ShrinkContent
                    alignment: Label.Right; text: "Південна Америка" })");
    auto& label = Find<Label>("Text");
    EXPECT_EQ(label.property("alignment").value<Label::Alignment>(), Label::Alignment::Right);
    // Shrinking makes the whole text fit the 200 units, so nothing is cut off.
    EXPECT_LE(label.PrintedSize().width(), 200);
    EXPECT_FALSE(label.property("truncated").toBool());

    label.SetOverflow(Label::Overflow::Elide);
    EXPECT_TRUE(label.property("truncated").toBool());

    label.SetOverflow(Label::Overflow::ResizeFreely);
    // Here the label gives up its set width of 200 and takes what the text needs.
    EXPECT_GT(label.Width(), 250);
    EXPECT_FALSE(label.property("truncated").toBool());
}

TEST_F(WidgetsTest, ADeletedLabelLeavesNothingBehind)
{
    const auto makeAndDelete = [&] {
        const std::int64_t before = BytesInUse();
        for (int i = 0; i < 500; ++i)
            Instantiate("Label", Scene::Instance().Root()).DestroyNow();
        // Deferred deletions and objects held by the QML engine have to go before the heap is
        // read, or they would count as leaks.
        Step();
        Scene::Instance().Engine().collectGarbage();
        return BytesInUse() - before;
    };
    // Only the first batch grows what Qt keeps at hand for the next.
    makeAndDelete();
    // What another thread allocates meanwhile counts too, but not in every batch; labels that stayed would.
    std::int64_t least = makeAndDelete();
    for (int batch = 0; batch < 3; ++batch)
        least = std::min(least, makeAndDelete());
    // A label that stayed would hold about a kilobyte of bindings.
    EXPECT_LT(least, 500 * 100);
}

TEST_F(WidgetsTest, ShadowsOfOnePictureShareItsPixels)
{
    Load(R"(Column {
        objectName: "Cards"
        property int count: 1
        Repeater { model: parent.count; Item { width: 200; height: 100; Shadow { } } }
    })");
    auto& cards = Find<QQuickItem>("Cards");
    // What another thread allocates meanwhile counts too, but not in every batch.
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (int batch = 1; batch <= 3; ++batch) {
        const std::int64_t before = BytesInUse();
        // Counts of 41, 81 and 121 follow the first 1, so each batch adds 40 cards. The single
        // card at the start has the picture loaded before anything is measured.
        cards.setProperty("count", 1 + 40 * batch);
        Step();
        least = std::min(least, BytesInUse() - before);
    }
    // Each card with its shadow holds about 14 kilobytes; a picture decoded for each shadow would add 64 more.
    EXPECT_LT(least, 40 * 48 * 1024);
}

TEST(RichTextTest, LetsOnlySimpleFormattingThrough)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<B>a</B><br/>b\r\nc", "<B>a</B><br>b<br>c"},
        {"<color=#ff0000>a</color>", "<font color=\"#ff0000\">a</font>"},
        {"<img src=\"x\"><b onload=y>", "&lt;img src=&quot;x&quot;&gt;&lt;b onload=y&gt;"},
        {"R&D " + EscapeRichText("<b>&lt;"), "R&amp;D &lt;b&gt;&amp;lt;"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(ToSafeStyledText(QString::fromStdString(text)).toStdString(), styled);
}

TEST_F(WidgetsTest, EditingEndsBeforeAButtonOrReturnActs)
{
    Load(R"(Input { objectName: "Password"; masked: true }  Button { objectName: "Go"; y: 100 })");
    auto& input = Find<Input>("Password");
    input.OnEditEnded.Add(this, [this](const std::string& text) { m_log.push_back(text); });
    input.OnSubmitted.Add(this, [this] { m_log.push_back("submit"); });
    Find<Button>("Go").OnClicked.Add(this, [this] { m_log.push_back("click"); });

    TypeInto("Password", "пароль");
    EXPECT_EQ(Input::Focused(), &input);
    // The pointer press takes the focus, so the edit is reported before the click.
    Click("Go");
    TypeInto("Password", "b");
    // TypeInto replaces the old text, so this reports "b" alone, then the submit. The input keeps
    // the focus, and the "c" typed next makes "bc".
    PressKey(Qt::Key_Return);
    Type("c");
    // A click made from code has to end the edit as well, or its handler would act on a text not
    // yet reported.
    Find<Button>("Go").Click();

    EXPECT_THAT(m_log, ElementsAre("пароль", "click", "b", "submit", "bc", "click"));
    EXPECT_EQ(Input::Focused(), nullptr);
}

TEST_F(WidgetsTest, ChangeHandlerMayRewriteTheText)
{
    Load(R"(Input { objectName: "Name"; text: "ad" })");
    auto& input = Find<Input>("Name");
    // Added before the logging handler, which therefore receives the text already rewritten.
    input.OnChanged.Add(this, [&](const std::string& text) {
        input.SetText(QString::fromStdString(text).toLower().remove('!').toStdString());
    });
    input.OnChanged.Add(this, [this](const std::string& text) { m_log.push_back(text); });

    input.SetFocused(true);
    // Between the "a" and the "d", so that a caret thrown to the end by the rewriting would be
    // noticed.
    input.SetCaret(1);
    Type("B!C");
    // The exclamation mark was taken out again, so the caret stands behind "abc" in "abcd".
    EXPECT_EQ(input.Caret(), 3);
    input.SetText("");
    // One entry for each of the three typed characters and one for SetText: the rewriting inside
    // the handler does not raise further rounds.
    EXPECT_THAT(m_log, ElementsAre("abd", "abd", "abcd", ""));
}

TEST_F(WidgetsTest, OnScreenKeysEditWithoutTakingTheKeyboard)
{
    Load(
        R"(Input { objectName: "Name"; characterLimit: 3 }  Button { objectName: "Key"; y: 100; keepsInputFocus: true })");
    auto& input = Find<Input>("Name");
    Find<Button>("Key").OnClicked.Add(this, [&] { input.Insert("ї"); });

    TypeInto("Name", "ab");
    Click("Key");
    // The limit of 3 is reached by the first click, so this one adds nothing.
    Click("Key");
    EXPECT_TRUE(input.IsFocused());
    EXPECT_EQ(input.Text(), "abї");
    // Removes the whole letter, which is two bytes in UTF-8.
    input.Backspace();
    EXPECT_EQ(input.Text(), "ab");
}

TEST_F(WidgetsTest, ButtonTintsItsTargetByState)
{
    Load(R"(CanvasGroup { objectName: "Group"
                ButtonBase { objectName: "Go"; width: 90; height: 90; target: face; Box { id: face }
                             normalColor: "red"; hoverColor: "lime"; pressedColor: "blue"; disabledColor: "black" } })");
    auto& button = Find<Button>("Go");
    button.OnClicked.Add(this, [this] { m_log.push_back("click"); });
    // Reads the color straight after each action, without a step, so the tint has to change at
    // once.
    const auto noteTint = [&] { m_log.push_back(button.target->Color().name().toStdString()); };

    noteTint();
    MoveTo("Go");
    noteTint();
    Press("Go");
    noteTint();
    Release();
    // The button is disabled through its group, not by itself; neither the pointer click nor the
    // call below may then reach the handler.
    Find<CanvasGroup>("Group").SetInteractable(false);
    noteTint();
    Click("Go");
    button.Click();
    EXPECT_THAT(m_log, ElementsAre("#ff0000", "#00ff00", "#0000ff", "click", "#000000"));
}

TEST_F(WidgetsTest, TogglesOfAGroupExcludeEachOther)
{
    Load(R"(Column { Chip { objectName: "A"; group: 1; value: true }  Chip { objectName: "B"; group: 1 }
                     Toggle { objectName: "Free" } })");
    for (const std::string name : {"A", "B", "Free"})
        Find<Toggle>(name).OnChanged.Add(this, [this, name](bool on) { m_log.push_back(name + (on ? "+" : "-")); });

    for (const char* name : {"B", "B", "Free", "Free"})
        Click(name);
    Find<Toggle>("A").SetInitialValue(true);
    // The toggle that loses goes first. The second click on B does nothing, as a click cannot turn
    // off the chosen one of a group, while the free toggle goes both ways. SetInitialValue is
    // silent for A itself, yet B still reports that it went off.
    EXPECT_THAT(m_log, ElementsAre("A-", "B+", "Free+", "Free-", "B-"));
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndTheArrowKeys)
{
    Load(R"(Slider { objectName: "Volume"; x: 100; width: 228 })");
    auto& slider = Find<Slider>("Volume");
    Drag("Volume", {50, -80});
    // The drag starts in the middle, at 0.5, and 50 units add a quarter, so the full range takes
    // 200 of the 228 units. The vertical part has no effect.
    EXPECT_NEAR(slider.Value(), 0.75, 0.01);

    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Left);
    // One press of the arrow key takes off 0.05.
    EXPECT_NEAR(slider.Value(), 0.7, 0.01);

    Drag("Volume", {-200, 0});
    EXPECT_EQ(slider.Value(), 0);
    Tap("Volume");
    EXPECT_NEAR(slider.Value(), 0.5, 0.01);
    slider.SetValue(std::nanf(""));
    // Not a number falls back to 0 instead of staying at 0.5 or spreading into the layout.
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(WidgetsTest, GridSortsSkipsInactiveCellsAndFollowsItsWidth)
{
    Load(R"(Grid { objectName: "Grid"; width: 410; minCellWidth: 200; spacing: 10; sortByName: true
                   Box { objectName: "c"; height: 30 }  Box { objectName: "b"; height: 50 }
                   Box { objectName: "a"; height: 20 }  Box { objectName: "0"; height: 99; active: false } })");
    auto& grid = Find<Grid>("Grid");
    const auto area = [&](const char* name) { return QRectF(Find(name).position(), Find(name).size()); };
    // Two columns fit: (410 - 10) / 2 = 200. By name "0" would come first but is inactive, so "a"
    // and "b" fill the first row. The taller, "b", sets its height, which puts "c" at 50 + 10 =
    // 60.
    EXPECT_EQ(area("b"), QRectF(210, 0, 200, 50));
    EXPECT_EQ(area("c"), QRectF(0, 60, 200, 30));

    grid.SetWidth(300);
    Find("a").DestroyNow();
    // At 300 there is room for one column only: 50 + 10 + 30 = 90. Both the new width and the loss
    // of "a" must count without waiting for a frame.
    EXPECT_EQ(grid.Height(), 90);
    EXPECT_EQ(area("c"), QRectF(0, 60, 300, 30));

    grid.OnRepositioned.Add(this, [this] { m_log.push_back("done"); });
    grid.RepositionLater();
    // Nothing may be raised within the call itself; the work comes with a later frame, and just
    // once.
    EXPECT_TRUE(m_log.empty());
    RunFor(2 * FRAME);
    EXPECT_THAT(m_log, ElementsAre("done"));
}

TEST_F(WidgetsTest, WheelAndBarCountAsMomentum)
{
    ScrollView& list = LoadList();
    Wheel("List", -2);
    Step(FRAME);
    EXPECT_GT(list.Momentum(), 0);
    ASSERT_TRUE(WaitUntil([&] { return list.Momentum() == 0; }));
    // Two notches of 96 units each, read after the momentum has run out. Row0 ends at 100 and is
    // out of view.
    EXPECT_EQ(list.Offset(), 192);
    EXPECT_FALSE(list.IsInView(Find("Row0")));

    list.scrollBar->SetValue(1);
    Step();
    EXPECT_EQ(list.Offset(), 4600);
    // Setting the bar moves the list at once but still counts as movement for those who watch the
    // momentum.
    EXPECT_GT(list.Momentum(), 0);
    EXPECT_TRUE(list.IsInView(Find("Row49")));

    // Points count upwards from the bottom of the 720 units, so this one lies 380 below the top,
    // on the bar at the right edge. Moving up by 174 goes through half of the bar's travel, from
    // 4600 to about 2300.
    Drag(QPointF(292, 720 - 380), {0, 174});
    EXPECT_NEAR(list.Offset(), 2300, 30);
    list.ResetPosition();
    EXPECT_EQ(list.scrollBar->Value(), 0);
}

TEST_F(WidgetsTest, DraggingARowScrollsAndDoesNotClick)
{
    ScrollView& list = LoadList();
    Drag("Row3", {0, 200});
    // Well below the 200 dragged, since part of the way may go into recognizing the drag.
    EXPECT_GT(list.Offset(), 50);
    EXPECT_GT(list.scrollBar->Value(), 0);
    EXPECT_FALSE(Shows("Clicked"));
}

TEST_F(WidgetsTest, ScrollViewFollowsTheKeyboardAndShrinkingContent)
{
    ScrollView& list = LoadList();
    for (int press = 0; press < 6; ++press)
        PressKey(Qt::Key_Tab);
    // The sixth press reaches Row5, which ends at 600; the list scrolls just far enough to show
    // it, 600 - 400 = 200.
    EXPECT_EQ(list.Offset(), 200);

    list.SetDragAmount(1);
    for (SceneObject* row : Find<Table>("Rows").Cells())
        row->SetActive(row->SiblingIndex() < 5);
    RunFor(2 * FRAME);
    // Five rows leave a content of 500, so the offset falls from 4600 to the new end, 500 - 400 =
    // 100.
    EXPECT_EQ(list.Offset(), 100);
}

TEST_F(WidgetsTest, ScrollViewMeasuresItsRowsAgainOnlyAfterTheyChange)
{
    ScrollView& list = LoadList();
    // Lets the first layout settle, so that its walks are not counted below.
    RunFor(2 * FRAME);
    const int walks = list.ContentWalks();
    Drag("Row3", {0, 200});
    RunFor(10 * FRAME);
    EXPECT_EQ(list.ContentWalks(), walks) << "neither still frames nor scrolling change the rows";

    struct Change {
        const char* what;
        std::function<void()> make;
        qreal length;
    };
    // The changes build on one another, starting from 5000: each length is the one before plus or
    // minus what its own step alters, so their order matters.
    const Change changes[] = {
        {"the last row grows", [&] { Find("Row49").setHeight(300); }, 5200},
        {"a row in the middle shrinks", [&] { Find("Row20").setHeight(50); }, 5150},
        {"a row is hidden", [&] { Find("Row10").SetActive(false); }, 5050},
        {"it is shown again", [&] { Find("Row10").SetActive(true); }, 5150},
        {"something joins below the rows",
         [&] {
             // Placed in the content beside the table, not in it, and owned by its parent item. It
             // ends at 5150 + 250 = 5400.
             auto* footer = new QQuickItem(list.content);
             footer->setY(5150);
             footer->setHeight(250);
         },
         5400},
    };
    for (const Change& change : changes) {
        change.make();
        RunFor(3 * FRAME);
        EXPECT_EQ(list.ContentLength(), change.length) << change.what;
    }
}

TEST_F(WidgetsTest, RecycledRowsStayWhereTheirListPutsThem)
{
    ScrollView& list = LoadList();
    auto& rows = Find<Table>("Rows");
    // From here on the table leaves the rows alone, and the content length is the one given by
    // hand, as for a list of 2000 rows that reuses a few.
    rows.SetAutomatic(false);
    list.SetContentLength(2000 * 100);
    // Local positions grow upwards and refer to the middle of the row, so the last of 2000 rows,
    // from 199900 to 200000, has its middle at -199950.
    Find("Row0").SetLocalPosition({0, -(1999.5F * 100), 0});
    Find("Row0").SetName("Last");

    list.SetDragAmount(1);
    RunFor(2 * FRAME);
    // At the end the offset is 200000 - 400 = 199600, which puts the row's top at 199900 - 199600
    // = 300. Two frames have passed, time enough for a layout to move it back if one still ran.
    EXPECT_EQ(list.mapFromItem(&Find("Last"), {0, 0}), QPointF(0, 300));
}

} // namespace
} // namespace orbisk::test
