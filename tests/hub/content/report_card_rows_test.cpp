/*
 * Tests report card rows in two ways: one row's colours, and a long list that shares a small pool
 * of rows. For a single row the period status is set first and the theme applied after it, since
 * painting reads the status. The list is driven by scrolling, revealing a line and stepping
 * frames, and after each move the rows in view are compared with the lines that belong there.
 */
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/themes/color_item.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/widget.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using Status = ReportCardCategoryItemBase::SubjectPeriodStatus;

/// A theme whose every colour differs, so that a part painted from the wrong slot shows.
ColorItem DistinctTheme()
{
    // The first colour is what a root row shows on hover and press, the second what a child row
    // shows.
    ColorItem theme = ColorItem::BuiltIn(QColor(10, 20, 30), QColor(40, 50, 60));
    theme.sub_limit_open_icon_color.SetColor(QColor(1, 200, 1));
    theme.sub_limit_open_label_color.SetColor(QColor(2, 2, 2));
    theme.sub_limit_close_icon_color.SetColor(QColor(200, 1, 1));
    theme.sub_limit_close_label_color.SetColor(QColor(3, 3, 3));
    return theme;
}

class ReportCardRowTest : public SceneTest {
protected:
    ReportCardRowTest() { Load("ReportCardRow { isSub: true }"); }

    ReportCardCategoryItemBase& Row() { return Find<ReportCardCategoryItemBase>(); }
    Widget& Badge() { return *Row().m_limitBackSprite; }
    Button& RowButton() { return *Row().m_mainButton; }
};

TEST_F(ReportCardRowTest, APeriodBadgeReadsOpenForAnEarlierPeriodAndClosedForALaterOne)
{
    const ColorItem theme = DistinctTheme();
    struct Case {
        Status status;
        QColor badge;
        QColor label;
    };
    for (const Case& each : {Case{Status::Prev, QColor(1, 200, 1), QColor(2, 2, 2)},
                             Case{Status::Next, QColor(200, 1, 1), QColor(3, 3, 3)}}) {
        Row().SetPeriodStatus(each.status);
        Row().SetChildColors(theme);
        EXPECT_EQ(Badge().Color(), each.badge);
        EXPECT_EQ(Row().m_limitLabel->Color(), each.label);
    }
    // The current period has no badge of its own colour: it keeps the last one.
    Row().SetPeriodStatus(Status::Current);
    Row().SetChildColors(DistinctTheme());
    // Red comes from the Next case, the last in the loop, so applying the theme again left the
    // badge untouched.
    EXPECT_EQ(Badge().Color(), QColor(200, 1, 1));
}

TEST_F(ReportCardRowTest, HoverAndPressShowTheSubjectsColour)
{
    const ColorItem theme = DistinctTheme();
    Row().SetChildColors(theme);
    EXPECT_EQ(RowButton().StateColor(Button::State::Hover), QColor(40, 50, 60));
    EXPECT_EQ(RowButton().StateColor(Button::State::Pressed), QColor(40, 50, 60));
    // The same row is repainted as a root, so the child's colours must be overwritten in both
    // states.
    Row().SetRootColors(theme);
    EXPECT_EQ(RowButton().StateColor(Button::State::Hover), QColor(10, 20, 30));
    EXPECT_EQ(RowButton().StateColor(Button::State::Pressed), QColor(10, 20, 30));
}

/// The card's list over many lines, its rows showing the line's number.
class ReportCardRowListTest : public SceneTest {
protected:
    // Far more lines than the 24 rows asked for, so rows have to be reused for other lines.
    static constexpr int LINES = 300;

    ReportCardRowListTest()
    {
        Load(R"(ScrollView {
                    id: scroll; objectName: "Rows"; width: 400; height: 400
                    ReportCardRowList { _itemsCount: 24; _itemHeight: 80; _rowsPerFrame: 2; _scrollView: scroll; _itemsPool: ReportCardRow {} }
                })");
        Step();
        // Writes the line's number into the row, which lets the checks tell a row still showing an
        // old line from a refreshed one.
        List().fill = [](ReportCardCategoryItemBase& row, int line) {
            row.m_categoryNameLabel->SetText("Line " + std::to_string(line));
        };
    }

    ReportCardRowList& List() { return Find<ReportCardRowList>(); }
    ScrollView& Scroll() { return Find<ScrollView>("Rows"); }
    int Made() { return static_cast<int>(List().PoolRows().size()); }

    /// Every line in view has a row at its place that shows it.
    void ExpectTheViewShown(std::string_view where)
    {
        const int first = static_cast<int>(Scroll().Offset() / 80);
        for (int line = first; line * 80 < Scroll().Offset() + Scroll().ViewLength(); ++line) {
            const auto shows = [&](const ReportCardCategoryItemBase* row) {
                // All three must hold in the same row: a pooled row may be inactive, stand at
                // another line's place or still carry another line's text.
                return row->Object().IsActive() && row->Object().y() == line * 80 &&
                       row->m_categoryNameLabel->Text() == "Line " + std::to_string(line);
            };
            EXPECT_TRUE(std::ranges::any_of(List().PoolRows(), shows)) << where << ": line " << line;
        }
    }
};

TEST_F(ReportCardRowListTest, ThePoolIsMadeAFewRowsAFrameWithTheRowsInViewAtOnce)
{
    // Started a frame ago, and listing the lines at once.
    EXPECT_LE(Made(), 4);
    List().List(LINES, true);
    ExpectTheViewShown("listed");
    // Listing at once makes the rows in view but leaves the rest of the pool for later frames.
    EXPECT_LT(Made(), List().PoolSize());

    // A jump before the pool is whole still shows the lines it comes to.
    Scroll().SetOffset(80 * 150);
    List().Reveal(152);
    ExpectTheViewShown("far down");
    for (int frame = 0; Made() < List().PoolSize(); ++frame) {
        // Ends the loop with a failure if the pool stops growing, instead of running forever.
        ASSERT_LT(frame, List().PoolSize());
        const int before = Made();
        Step();
        // Matches the two rows a frame set in the scene.
        EXPECT_LE(Made() - before, 2);
    }
    Scroll().SetOffset(0);
    List().Reveal(0);
    ExpectTheViewShown("back at the top");
    Step();
    // One more frame after the pool is whole adds nothing to it.
    EXPECT_EQ(Made(), List().PoolSize());
}

} // namespace
} // namespace orbisk::test
