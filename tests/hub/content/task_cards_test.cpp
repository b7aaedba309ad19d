/*
 * Exercises the conditions that filter task cards, the texts and colours their pages show, and the
 * card's reward preview. The filter tests need no scene: a fake supplies fixed answers and the
 * inherited Check combines them. The reward tests load a card and follow one cycle, in which Reset
 * opens the component for setters and Apply closes it and shows the result.
 */
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/content/tasks/task_card.h"
#include "platform/errors.h"
#include "scene/widgets/label.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;

/// A card's checks with the answers of a template whose subject is 7, whose game is "atlas", and that is not hidden.
class FakePreview : public AbstractFilterableTaskPreview {
public:
    AbstractTaskPreview* Preview() const override { return nullptr; }
    bool CheckStudySubject(int id) const override { return id == 7; }
    bool CheckGameTechName(const std::string& name) const override { return name == "atlas"; }
    bool CheckTaskIsHidden() const override { return hidden; }
    bool IsAssociatedGameReleased() const override { return true; }
    bool CheckTaskStatus(TaskStatus status) const override
    {
        // Undefined is answered with yes as well, so a filter asking for that status doesn't
        // exclude the card.
        return status == TaskStatus::Undefined || status == TaskStatus::Active;
    }
    void HideTaskPreview() override {}
    void ShowTaskPreview() override {}
    void Destroy() override {}

    bool hidden = false;
};

// Wraps the ids in one nested condition. The outer list needs each condition to hold, but one
// matching id is enough inside the group: 3 and 7 pass for a card of subject 7, 3 alone fails, and
// so does an empty group.
ConditionItemInfo Subjects(std::initializer_list<int> ids)
{
    ComplexCondition group;
    for (int id : ids)
        group.Add({FilterFlagType::Custom1, ComparisonType::Equal, id});
    return {FilterFlagType::Complex1, ComparisonType::Complex, group};
}

TEST(TaskChecks, EachConditionOfTheListMustHold)
{
    // Visibility is asked as "hidden is not true", the one form these tests accept; the Equal form
    // of the same flag throws below.
    const ConditionItemInfo notHidden{FilterFlagType::Custom3, ComparisonType::NotEqual, true};
    const ConditionItemInfo released{FilterFlagType::Custom4, ComparisonType::Equal, true};
    struct Row {
        ComplexCondition condition;
        bool passes;
    };
    const std::vector<Row> rows{
        {{}, true},
        {{notHidden, released}, true},
        {{Subjects({3, 7})}, true},
        {{Subjects({3})}, false},
        {{Subjects({})}, false},
        {{{FilterFlagType::Custom2, ComparisonType::Equal, std::string("atlas")}}, true},
        {{{FilterFlagType::Custom2, ComparisonType::Equal, std::string("Atlas")}}, false},
        {{{FilterFlagType::Custom5, ComparisonType::Equal, TaskStatus::Active}}, true},
        {{{FilterFlagType::Custom5, ComparisonType::Equal, TaskStatus::Success}}, false},
        {{{FilterFlagType::Custom5, ComparisonType::Equal, TaskStatus::Undefined}, notHidden}, true},
    };
    FakePreview preview;
    for (const Row& row : rows)
        EXPECT_EQ(preview.Check(row.condition), row.passes) << row.condition.ToString();
    preview.hidden = true;
    // The same condition passed while hidden was false, so the flag alone changes the answer.
    EXPECT_FALSE(preview.Check({notHidden}));
}

TEST(TaskChecks, AConditionWrittenTheWrongWayThrowsWhereverItStands)
{
    FakePreview preview;
    // This condition is well formed but false. Standing first, it shows that Check doesn't stop
    // there with a plain no, but goes on to the malformed one and throws.
    const ConditionItemInfo failing{FilterFlagType::Custom2, ComparisonType::Equal, std::string("other")};
    EXPECT_THROW(preview.Check({failing, {FilterFlagType::Custom3, ComparisonType::Equal, true}}), NotImplementedError);
    EXPECT_THROW(preview.Check({{FilterFlagType::Custom6, ComparisonType::Equal, 1}}), NotImplementedError);
    // A group may hold subject ids, as above, but one holding a game name is refused even though
    // the name matches.
    ComplexCondition group{{FilterFlagType::Custom2, ComparisonType::Equal, std::string("atlas")}};
    EXPECT_THROW(preview.Check({{FilterFlagType::Complex1, ComparisonType::Complex, group}}), NotImplementedError);
    // The value is a number where a group belongs; any standard exception will do here.
    EXPECT_THROW(preview.Check({{FilterFlagType::Complex1, ComparisonType::Complex, 5}}), std::exception);
}

TEST(TaskTexts, FiguresAndStatusesReadAsTheirPagesShowThem)
{
    EXPECT_EQ(TaskPreviewContentUpdater::ConvertNumericValueToString(25), "+25");
    // Zero takes no sign, while a gain is given its plus.
    EXPECT_EQ(TaskPreviewContentUpdater::ConvertNumericValueToString(0), "0");
    EXPECT_EQ(TaskPreviewContentUpdater::ConvertNumericValueToString(-3), "-3");

    EXPECT_EQ(ReportCardCategoryItemBase::PercentText(45, 60), "75%");
    // A maximum of zero reads as 0% rather than dividing by it.
    EXPECT_EQ(ReportCardCategoryItemBase::PercentText(45, 0), "0%");
    // Halves go to the even neighbour: 12.5 becomes 12, while 37.5 in the next check becomes 38.
    EXPECT_EQ(ReportCardCategoryItemBase::PercentText(1, 8), "12%");
    EXPECT_EQ(ReportCardCategoryItemBase::PercentText(3, 8), "38%");
    // Scores above the maximum aren't capped.
    EXPECT_EQ(ReportCardCategoryItemBase::PercentText(130, 100), "130%");

    EXPECT_EQ(DetailTaskInfoPanelUI::StatusColor(TaskStatus::Success), QColor(255, 0, 255));
    EXPECT_EQ(DetailTaskInfoPanelUI::StatusColor(TaskStatus::Inactive), QColor(128, 128, 128));
    // No colour is defined for this status, so a caller has to check validity before painting with
    // it.
    EXPECT_FALSE(DetailTaskInfoPanelUI::StatusColor(TaskStatus::Undefined).isValid());
}

class RewardPreviewTest : public SceneTest {
protected:
    RewardPreviewTest() { Load("TaskCard {}"); }

    RewardsPreviewComponent& Rewards() { return Find<RewardsPreviewComponent>(); }
};

TEST_F(RewardPreviewTest, ExperienceComesFirstAndTheOthersAreCounted)
{
    RewardsPreviewComponent& rewards = Rewards();
    rewards.Reset();
    // The item and the money are given before the experience, so its place in front can't come
    // from the order of the calls.
    rewards.SetGivesItem(true);
    rewards.SetMoneyValue(5);
    rewards.SetGivesMoney(true);
    rewards.SetExperienceValue(10);
    rewards.SetGivesExperience(true);
    // Passing false doesn't take back the reward given just before: experience is still the one
    // shown.
    rewards.SetGivesExperience(false);
    rewards.Apply();

    EXPECT_EQ(rewards.ReachedPriority(), 3);
    EXPECT_TRUE(IsShown("Reward"));
    EXPECT_EQ(Find<RewardsPreviewComponent>().rewardView->label->Text(), "+10");
    EXPECT_TRUE(IsShown("More"));
    // Counts the money and the item, not the experience already on view.
    EXPECT_EQ(Find<RewardsPreviewComponent>().labelAdditionalRewardsCount->Text(), "+2");
    // After Apply the setters are closed until the next Reset.
    EXPECT_THROW(rewards.SetMoneyValue(1), InvalidOperationError);

    // Money is shown when no experience is given, with its own picture.
    rewards.Reset();
    rewards.SetMoneyIcon({.spriteName = "crystal"});
    rewards.SetMoneyValue(5);
    rewards.SetGivesMoney(true);
    rewards.Apply();
    EXPECT_EQ(rewards.rewardView->label->Text(), "+5");
    EXPECT_EQ(rewards.rewardView->sprite->SpriteName(), "crystal");

    // With nothing given between the two calls, the reward shown by the previous round has to
    // disappear.
    rewards.Reset();
    rewards.Apply();
    EXPECT_FALSE(IsShown("Reward"));
}

} // namespace
} // namespace orbisk::test
