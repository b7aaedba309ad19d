#pragma once

#include "data/economy/shop/purchaser.h"
#include "ui/generic_panels/clickables_panel.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Label;
class Sprite;
class Texture;

/// Shows a good's name and picture: the picture at once if it is there, after its download otherwise, and not at all
/// while somebody else downloads it. A reply that arrives for an earlier good is dropped.
class GoodPreview {
public:
    void Fill(const qel3::GoodsPayload& good, const std::string& name, Label* label, Texture* texture);

private:
    std::shared_ptr<bool> m_generation = std::make_shared<bool>();
};

/// Asks whether to buy a good, showing its name and picture and nothing of its price or the balance. The first press
/// decides: Yes once, anything else or a second Yes is No.
class ConfirmPurchasePanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using GoodsPtr = qel3::Purchaser::GoodsPtr;
    using PurchaseDelegate = Event<const GoodsPtr&, qel3::PaySystemType>;

    SCENE_INSTANCE(ConfirmPurchasePanel)
    /// The instance, which is built first if need be, as the first purchase asks; null if the scene has none.
    static ConfirmPurchasePanel* Asked();

    AUTHORED_REF(Label, GoodLabel)
    AUTHORED_REF(Texture, GoodTexture)
    AUTHORED_REF(GenericClickable, YesClickable)
    AUTHORED_REF(GenericClickable, NoClickable)

    PurchaseDelegate OnYesClicked;
    PurchaseDelegate OnNoClicked;

    GoodsPtr Good;
    qel3::PaySystemType PaySystem = qel3::PaySystemType::Undefined;

    void ShowPanel(GoodsPtr good, qel3::PaySystemType paySystem);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;

private:
    GoodPreview m_preview;
    bool m_purchaseConfirmed = false;
};

/// Says that a good has been bought. Any press closes it.
class PurchaseCompletedPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(PurchaseCompletedPanel)
    /// The instance, which is built first if need be, as the first purchase ends; null if the scene has none.
    static PurchaseCompletedPanel* Asked();

    AUTHORED_REF(Label, GoodLabel)
    AUTHORED_REF(Texture, GoodTexture)

    void ShowPanel(const qel3::Purchaser::GoodsPtr& good);
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;

private:
    GoodPreview m_preview;
};

/// Tells the pupil that the balance is too small for a good, with the picture of the money that is short.
class NoMoneyPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;

    AUTHORED_REF(Sprite, m_currency_sprite)
    AUTHORED_REF(Label, m_currency_label)

    void ShowFor(const qel3::CurrencyInfo& currency);

    Event<> OnButtonClosePressed;
    Event<> OnButtonMissClickPressed;

    Q_INVOKABLE void DoButtonClosePressed();
    Q_INVOKABLE void DoButtonMissClickPressed();
};

} // namespace orbisk
