#pragma once

#include "core/values/pay_system_type.h"
#include "data/economy/shop/purchaser.h"
#include "ui/cards/shown_picture.h"
#include "ui/generic_panels/generic_element.h"

#include <memory>

namespace orbisk {

class Button;
class GoodsPanel;
class Label;
class Sprite;
class Texture;
class Toggle;

/// One good of the shop's list. Its press goes to the goods panel, which decides what follows.
class GoodClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    using GoodsPtr = qel3::Purchaser::GoodsPtr;

    AUTHORED_REF(Label, ItemNameLabel)
    AUTHORED_REF(Label, DescriptionLabel)
    AUTHORED_REF(Label, PriceLabel)
    AUTHORED_REF(Label, OwnedLabel)
    AUTHORED_REF(Label, CommissionLabel)
    AUTHORED_REF(Texture, ItemTexture)
    AUTHORED_REF(Button, BuyButton)
    AUTHORED_REF(Sprite, HollentSprite)
    AUTHORED_REF(Sprite, DMDSprite)
    AUTHORED_REF(Sprite, SCHSprite)
    AUTHORED(QColor, SufficientFundsColor)
    AUTHORED(QColor, InsufficientFundsColor)

    GoodsPtr Good;
    std::shared_ptr<qel3::PaySystemInfo> PaySystem;
    /// False for what the pupil owns.
    bool IsActive = false;

    void Init(GoodsPtr good, std::shared_ptr<qel3::PaySystemInfo> paySystem, bool isActive);
    /// A balance that cannot be read counts as 0.
    bool IsSufficientFundsForPurchase() const;
    /// In red while the balance falls short of it.
    void ShowPrice();
    Q_INVOKABLE void OnCommissionInfoClicked();

private:
    void ShowPicture();
    void DoOnPictureLoaded();

    /// At the size the row shows it.
    std::unique_ptr<ShownPicture> m_picture;
};

/// A switch for one way to pay, above the list.
class PaySystemClickable : public GenericClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A `PaySystemType`.
    AUTHORED(int, System, 1)
    AUTHORED_REF(Toggle, SystemToggle)

    qel3::PaySystemType Type() const { return static_cast<qel3::PaySystemType>(System); }

    /// Neither tells the panel: the panel itself selects the toggles as it shows.
    void Select();
    void Deselect();
    /// For the toggle's own change: an "on" selects the pay system.
    Q_INVOKABLE void OnPaymentSystemSelected();

private:
    GoodsPanel* Panel() const;
};

} // namespace orbisk
