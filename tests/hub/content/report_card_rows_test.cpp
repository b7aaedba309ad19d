#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/themes/color_item.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "scene/widgets/widget.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using Status = ReportCardCategoryItemBase::SubjectPeriodStatus;

/// A theme whose every colour differs, so that a part painted from the wrong slot shows.
ColorItem DistinctTheme()
{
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
    EXPECT_EQ(Badge().Color(), QColor(200, 1, 1));
}

TEST_F(ReportCardRowTest, HoverAndPressShowTheSubjectsColour)
{
    const ColorItem theme = DistinctTheme();
    Row().SetChildColors(theme);
    EXPECT_EQ(RowButton().StateColor(Button::State::Hover), QColor(40, 50, 60));
    EXPECT_EQ(RowButton().StateColor(Button::State::Pressed), QColor(40, 50, 60));
    Row().SetRootColors(theme);
    EXPECT_EQ(RowButton().StateColor(Button::State::Hover), QColor(10, 20, 30));
    EXPECT_EQ(RowButton().StateColor(Button::State::Pressed), QColor(10, 20, 30));
}

} // namespace
} // namespace orbisk::test
