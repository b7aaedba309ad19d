/*
 * Declares the task card and its reward badge, the scene-side implementations of the abstract
 * previews that a task list fills. A caller resets the badge, reports which rewards the task gives
 * together with their icons and amounts, then applies it. The card hands out its badge and game
 * preview through the Associated getters, so each can be filled on its own.
 */
#pragma once

#include "hub/content/tasks/task_previews.h"
#include "ui/cards/sprite_and_label_component.h"
#include "ui/cards/sprite_info.h"

namespace orbisk {

class Badge;
class Label;
class Widget;

/// The reward badge of a task card, and the count of the other rewards beside it.
class RewardsPreviewComponent : public AbstractRewardsPreview {
    Q_OBJECT
    QML_ELEMENT

public:
    // Gathering runs Prepared, InProgress, Finished; only Reset() leads back from Finished.
    enum class CollectingState : std::uint8_t { Prepared = 1, InProgress = 2, Finished = 3 };

    // The numbers rank the rewards for the badge: experience before money before an item. Each
    // true call counts as one more reward, even when its kind was already reported.
    void SetGivesExperience(bool gives) override { Gives(gives, 3); }
    void SetGivesMoney(bool gives) override { Gives(gives, 2); }
    void SetGivesItem(bool gives) override { Gives(gives, 1); }
    void SetExperienceCategoryIcon(const SpriteInfo& icon) override;
    void SetMoneyIcon(const SpriteInfo& icon) override;
    void SetExperienceValue(int value) override;
    void SetMoneyValue(int value) override;
    void SetColor(const QColor& color) override;
    void Reset() override;
    void Apply() override;

    std::uint8_t ReachedPriority() const { return reachedPriority; }
    // -1 with no reward, 0 when the badge shows the only one, otherwise the number of rewards
    // beside it.
    int AdditionalRewardsCount() const { return additionalRewardsCounter; }

    // Required: Reset() and Apply() switch it without a null check.
    AUTHORED_REF(SceneObject, reward)
    /// The reward's picture and amount.
    AUTHORED_REF(SpriteAndLabelComponent, rewardView)
    AUTHORED_REF(SceneObject, additionalRewards)
    AUTHORED_REF(Label, labelAdditionalRewardsCount)
    AUTHORED_REF(Widget, colorStripe)

private:
    void Gives(bool gives, std::uint8_t priority);
    void UpdateStateOrGenerateException();

    SpriteInfo experienceCategoryIcon;
    SpriteInfo moneyIcon;
    QColor color;
    // Invalid until the first Reset() reads it from the stripe.
    QColor defaultStripeColor;
    int experienceAmount = 0;
    int moneyAmount = 0;
    std::int8_t additionalRewardsCounter = -1;
    std::uint8_t reachedPriority = 0;
    CollectingState state = CollectingState::Prepared;
};

/// A card of the task list: name, short description, status, its game and its reward, and a details button.
class TaskPreviewComponent : public AbstractTaskPreview {
    Q_OBJECT
    QML_ELEMENT

public:
    // Handlers can be attached only after OnCreate() has made the wrapper.
    void AddOnDetailsClicked(const Clicked& handler) override { m_detailsClicked->Add(handler); }
    void RemoveOnDetailsClicked(const Clicked& handler) override { m_detailsClicked->Remove(handler); }
    AbstractGamePreview* AssociatedGame() const override;
    AbstractRewardsPreview* AssociatedReward() const override;
    void SetStatus(const std::string& text, TaskStatus status) override;
    void SetShortDescription(const std::string& text) override;
    void SetName(const std::string& text) override;

    // Invokable, so QML can trigger the details click.
    Q_INVOKABLE void DoClick();

    AUTHORED_REF(QObject, gamePreview)
    AUTHORED_REF(QObject, rewardPreview)
    AUTHORED_REF(Label, labelStatus)
    AUTHORED_REF(Label, labelShortDescription)
    AUTHORED_REF(Label, labelName)
    AUTHORED_REF(SceneObject, statusBadge)

private:
    void OnCreate() override;

    std::unique_ptr<SafeClickedWrapper> m_detailsClicked;
};

} // namespace orbisk
