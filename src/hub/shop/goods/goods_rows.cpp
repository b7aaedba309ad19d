/*
 * Fills the rows of the shop's list and the switches for the ways to pay. Init stores the good,
 * the pay system and the active flag first, since the picture, the price colour and the click
 * handlers all read them back from those fields. A picture that is not there yet arrives later
 * through OnLoaded, and the row then looks up its current good again instead of remembering which
 * one it asked for. The price colour depends on the money accounts at the moment ShowPrice runs. A
 * switch passes its pay system on to the goods panel that manages it.
 */
#include "hub/shop/goods/goods_rows.h"

#include "app_services/localization/localize.h"
#include "core/files/remote_file_data.h"
#include "core/service/auth.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shop/goods/goods_order.h"
#include "hub/shop/goods/goods_panel.h"
#include "platform/device/package_bridge.h"
#include "platform/log.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "scene/widgets/toggle.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {

using namespace qel3;

// The good must not be null, as its payload is read without a check; the pay system may be, and
// the row then shows no commission and no Hollent sprite.
void GoodClickable::Init(GoodsPtr good, std::shared_ptr<PaySystemInfo> paySystem, bool isActive)
{
    // The row is used again for another good: the picture of the last one no longer concerns it.
    if (const auto last = Good ? Good->Payload()->Description() : nullptr; last && last->Texture())
        last->Texture()->OnLoaded.Remove(this, &GoodClickable::DoOnPictureLoaded);
    Good = std::move(good);
    PaySystem = std::move(paySystem);
    IsActive = isActive;
    const GoodsPayload& payload = *Good->Payload();

    ShowPicture();
    const std::string language = CurrentHubLanguage();
    const auto description = payload.Description();
    // A good without a description shows its own name and an empty description text.
    ItemNameLabel->SetText(description ? description->Name()[language] : Good->Name());
    DescriptionLabel->SetText(description ? description->Description()[language] : "");
    PriceLabel->SetText(std::to_string(payload.Price().Value()));

    const double commission = PaySystem ? PaySystem->Commission() : 0;
    // The text is set only when there is a commission; at 0 the label is hidden, so what it last
    // said does not matter.
    if (commission != 0)
        CommissionLabel->SetText(GoodsOrder::CommissionText(Localize("additional_commission"), commission));
    SetActive(CommissionLabel.get(), commission != 0);
    ShowPrice();

    SetActive(HollentSprite.get(), PaySystem && PaySystem->Type == PaySystemType::Hollent);
    const std::string currency = payload.Price().Currency().ToString();
    // At most the sprite of the price's own currency shows. An inactive row shows neither sprite
    // nor price, but the owned label in their place.
    SetActive(DMDSprite.get(), IsActive && currency == CurrencyInfo::DMD_KEY);
    SetActive(SCHSprite.get(), IsActive && currency == CurrencyInfo::SCH_KEY);
    SetActive(PriceLabel.get(), IsActive);
    SetActive(OwnedLabel.get(), !IsActive);
    if (BuyButton)
        BuyButton->SetInteractive(IsActive);
}

// Compares the price with the balance in the same currency; amounts are not converted. A price of
// 50 is covered by a balance of 50 but not by 49.
bool GoodClickable::IsSufficientFundsForPurchase() const
{
    if (!Good || !Auth::Instance().IsLoggedIn())
        return false;
    const AmountInfo& price = Good->Payload()->Price();
    // The accounts alone, as the top bar reads them: they can be ready while the rest of the profile is not yet, as
    // after an outage, and the balance shown there is the one the price is measured against.
    const auto privateData = PlayerProfile::Instance().PrivateData();
    const auto accounts = privateData ? privateData->MoneyAccounts() : nullptr;
    // Accounts that are not loaded give false even for a price of 0, while loaded accounts without
    // that currency leave the balance at 0, which covers a price of 0.
    if (!accounts || !accounts->IsReady())
        return false;
    int balance = 0; // Without an account in that currency.
    for (const AccountInfo& account : accounts->All()) {
        if (account.Amount().Currency() == price.Currency())
            balance = account.Amount().Value();
    }
    return balance >= price.Value();
}

// Changes the colour only, so it can be called again when the balance changes, without another
// Init.
void GoodClickable::ShowPrice()
{
    PriceLabel->SetColor(IsSufficientFundsForPurchase() ? SufficientFundsColor : InsufficientFundsColor);
}

void GoodClickable::OnCommissionInfoClicked()
{
    if (PaySystem && !PaySystem->InfoUrl().empty())
        PackageBridge::Instance().OpenUrl(PaySystem->InfoUrl());
}

void GoodClickable::ShowPicture()
{
    // Emptied first, so that a reused row does not show the last good's picture while the new one
    // loads, or when there is none.
    ItemTexture->SetImage({});
    const auto description = Good->Payload()->Description();
    const std::shared_ptr<RemoteFileData> picture = description ? description->Texture() : nullptr;
    if (!picture)
        return;
    if (picture->IsReady())
        return DoOnPictureLoaded();
    // A row given another good stops listening first, so a late picture can only reach its own good.
    picture->OnLoaded.AddUnique(this, &GoodClickable::DoOnPictureLoaded);
    // The same picture may already be loading for someone else; the subscription above then
    // suffices.
    if (!picture->IsLoading())
        picture->Load();
}

// Runs both from the event and directly from ShowPicture, so it checks again that the good has a
// picture and that it is ready.
void GoodClickable::DoOnPictureLoaded()
{
    const auto description = Good ? Good->Payload()->Description() : nullptr;
    const std::shared_ptr<RemoteFileData> picture = description ? description->Texture() : nullptr;
    if (!picture || !picture->IsReady())
        return;
    picture->OnLoaded.Remove(this, &GoodClickable::DoOnPictureLoaded);
    // Data that does not convert to an image leaves the row without a picture.
    if (const auto image = RemoteFileExtensionsKiln::ConvertToTexture2D(*picture)) {
        // Made at the first picture and kept for the goods that the row shows later.
        if (!m_picture)
            m_picture = std::make_unique<ShownPicture>(*ItemTexture);
        m_picture->Show(image->bytes);
    }
}

void PaySystemClickable::Select()
{
    SystemToggle->SetValue(true);
}

void PaySystemClickable::Deselect()
{
    SystemToggle->SetValue(false);
}

void PaySystemClickable::OnPaymentSystemSelected()
{
    // Changing the way to pay can turn one toggle off and another on; only the "on" is passed to
    // the panel, so the one switched off does not select itself.
    if (GoodsPanel* panel = Panel(); panel && SystemToggle->Value())
        panel->OnPaySystemSelected(Type());
}

// Null when the manager is not a GoodsPanel, so the caller checks before use.
GoodsPanel* PaySystemClickable::Panel() const
{
    return dynamic_cast<GoodsPanel*>(AsAbstractGenericPanelManager(Manager()));
}

} // namespace orbisk
