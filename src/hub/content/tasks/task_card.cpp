/*
 * Gathers a task's rewards into one badge that shows the highest-ranking reward and counts the
 * rest, and passes a task card's texts and clicks on to its widgets. Reset() readies the badge,
 * the setters gather data, and Apply() draws the result and closes the gathering. After that, a
 * setter that would store something throws until Reset() runs again.
 */
#include "hub/content/tasks/task_card.h"

#include "hub/content/catalogue/game_preview.h"
#include "platform/errors.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/widget.h"

namespace orbisk {

void RewardsPreviewComponent::UpdateStateOrGenerateException()
{
    if (state == CollectingState::Finished)
        throw InvalidOperationError("object editing already finished");
    state = CollectingState::InProgress;
}

void RewardsPreviewComponent::Gives(bool gives, std::uint8_t priority)
{
    // A false flag leaves before the state check, so it neither counts as a reward nor throws
    // after Apply().
    if (!gives)
        return;
    UpdateStateOrGenerateException();
    reachedPriority = std::max(reachedPriority, priority);
    // The counter starts at -1 because the reward on the badge itself is not an additional one:
    // experience plus money takes it from -1 to 0 to 1.
    ++additionalRewardsCounter;
}

void RewardsPreviewComponent::SetExperienceCategoryIcon(const SpriteInfo& icon)
{
    UpdateStateOrGenerateException();
    experienceCategoryIcon = icon;
}

void RewardsPreviewComponent::SetMoneyIcon(const SpriteInfo& icon)
{
    UpdateStateOrGenerateException();
    moneyIcon = icon;
}

void RewardsPreviewComponent::SetExperienceValue(int value)
{
    UpdateStateOrGenerateException();
    experienceAmount = value;
}

void RewardsPreviewComponent::SetMoneyValue(int value)
{
    UpdateStateOrGenerateException();
    moneyAmount = value;
}

void RewardsPreviewComponent::SetColor(const QColor& value)
{
    UpdateStateOrGenerateException();
    color = value;
}

// Must run before the first Apply(), since the stripe's own colour is read here while no reward
// has tinted it yet. The two icons outlast a reset; only their setters replace them.
void RewardsPreviewComponent::Reset()
{
    // A card filled again for another task starts from the look it was made with.
    if (!defaultStripeColor.isValid() && colorStripe)
        defaultStripeColor = colorStripe->Color();
    if (colorStripe)
        colorStripe->SetColor(defaultStripeColor);
    if (additionalRewards)
        additionalRewards->SetActive(false);
    reward->SetActive(false);
    color = {};
    experienceAmount = 0;
    moneyAmount = 0;
    reachedPriority = 0;
    state = CollectingState::Prepared;
    additionalRewardsCounter = -1;
}

void RewardsPreviewComponent::Apply()
{
    state = CollectingState::Finished;
    reward->SetActive(reachedPriority > 0);
    // Only the top reward is drawn. With 50 experience and 20 money the badge shows the 50, and
    // the money appears only as a 1 in the additional count.
    if (reachedPriority == 3) {
        rewardView->SetSpriteSource(experienceCategoryIcon);
        rewardView->SetSpriteColor(color);
        rewardView->SetLabelText(TaskPreviewContentUpdater::ConvertNumericValueToString(experienceAmount));
        if (colorStripe)
            colorStripe->SetColor(color);
    } else if (reachedPriority == 2) {
        rewardView->SetSpriteSource(moneyIcon);
        rewardView->SetLabelText(TaskPreviewContentUpdater::ConvertNumericValueToString(moneyAmount));
    } else if (reachedPriority == 1) {
        rewardView->SetSpriteSource({.spriteName = "art_hub_shop"});
        // An item has no amount, so the text of an earlier reward is cleared.
        rewardView->SetLabelText("");
    }
    if (reachedPriority == 0)
        return;
    if (additionalRewardsCounter > 0) {
        additionalRewards->SetActive(true);
        labelAdditionalRewardsCount->SetText(
            TaskPreviewContentUpdater::ConvertNumericValueToString(additionalRewardsCounter));
    }
}

void TaskPreviewComponent::OnCreate()
{
    m_detailsClicked = std::make_unique<SafeClickedWrapper>(this);
}

AbstractGamePreview* TaskPreviewComponent::AssociatedGame() const
{
    // Null when the wired object is absent or of another type.
    return qobject_cast<AbstractGamePreview*>(gamePreview.get());
}

AbstractRewardsPreview* TaskPreviewComponent::AssociatedReward() const
{
    return qobject_cast<AbstractRewardsPreview*>(rewardPreview.get());
}

void TaskPreviewComponent::SetStatus(const std::string& text, TaskStatus status)
{
    labelStatus->SetText(text);
    if (statusBadge)
        statusBadge->setProperty("taskStatus", static_cast<int>(status));
}

void TaskPreviewComponent::SetShortDescription(const std::string& text)
{
    labelShortDescription->SetText(text);
}

void TaskPreviewComponent::SetName(const std::string& text)
{
    labelName->SetText(text);
}

void TaskPreviewComponent::DoClick()
{
    m_detailsClicked->Run(ClickedArgs{});
}

} // namespace orbisk
