/*
 * Shows the dialogs around a purchase: the question, the confirmation that it went through, and
 * the notice that money is short. The first two are built on demand: Asked looks for the instance,
 * builds it by name if there is none, and finds it again because OnCreate registers it. Both fill
 * their name and picture through a GoodPreview, whose download may end after the dialog has moved
 * on to another good. The dialogs decide nothing about the purchase themselves; they raise events
 * or tell the shop's flow which press came.
 */
#include "hub/shop/goods/purchase_dialogs.h"

#include "core/files/remote_file_data.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "scene/objects/deferred.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"

namespace orbisk {

using namespace qel3;

namespace {

std::string NameOf(const GoodsPayload& good, const std::string& fallback)
{
    const auto description = good.Description();
    return description ? description->Name()[CurrentHubLanguage()] : fallback;
}

// A missing texture or data that does not convert changes nothing.
void SetPicture(Texture* texture, const RemoteFileData& picture)
{
    if (!texture)
        return;
    if (const auto image = RemoteFileExtensionsKiln::ConvertToTexture2D(picture))
        texture->SetImageBytes(image->bytes);
}

/// The same pictures as the balance in the top bar and the prices on the rows.
std::string CurrencySpriteOf(const CurrencyInfo& currency)
{
    // Every currency other than SCH gets the crystal.
    return currency.ToString() == CurrencyInfo::SCH_KEY ? "stone_128" : "crystal";
}

} // namespace

void GoodPreview::Fill(const GoodsPayload& good, const std::string& name, Label* label, Texture* texture)
{
    // A new token replaces the old one, whose only owner was this field, so the weak pointers held
    // by earlier downloads expire. If good A is still loading when B is filled in, A's reply finds
    // its token gone and leaves B's picture alone.
    m_generation = std::make_shared<bool>();
    if (label)
        label->SetText(NameOf(good, name));
    // Cleared before the early returns below, so that a good without a picture does not keep the
    // last one's.
    if (texture)
        texture->SetImage({});
    const auto description = good.Description();
    const std::shared_ptr<RemoteFileData> picture = description ? description->Texture() : nullptr;
    if (!picture || picture->IsLoading())
        return;
    if (picture->IsReady())
        return SetPicture(texture, *picture);
    const std::weak_ptr<bool> generation = m_generation;
    const Ref<Texture> target(texture);
    // The callback holds the token weakly, so it does not keep itself valid, but the picture
    // strongly, so the data is still there when the reply comes.
    picture->Load(Loaded<RemoteFileData>::Unowned([generation, target, picture] {
                      if (!generation.expired() && target)
                          SetPicture(target.get(), *picture);
                  }),
                  {});
}

namespace {

/// The dialogs wait in their stand-ins until the first purchase asks for them.
template <class Panel>
Panel* BuiltIfNeed(std::string_view name)
{
    if (!Panel::Instance())
        Deferred::BuildNaming(name);
    // Looked up again after the build, since OnCreate may have set the instance by now; it can
    // still be null.
    return Panel::Instance();
}

} // namespace

ConfirmPurchasePanel* ConfirmPurchasePanel::Asked()
{
    return BuiltIfNeed<ConfirmPurchasePanel>("ConfirmPurchasePanel");
}

void ConfirmPurchasePanel::OnCreate()
{
    ClickablesPanel::OnCreate();
    SetInstance(this);
}

void ConfirmPurchasePanel::ShowPanel(GoodsPtr good, PaySystemType paySystem)
{
    // Each question starts undecided; otherwise a Yes given to the last good would turn the next
    // Yes into a No.
    m_purchaseConfirmed = false;
    Good = std::move(good);
    PaySystem = paySystem;
    // The good must not be null here: its payload is read at once.
    m_preview.Fill(*Good->Payload(), Good->Name(), GoodLabel.get(), GoodTexture.get());
    ClickablesPanel::ShowPanel();
}

void ConfirmPurchasePanel::OnClickableWasClicked(GenericClickable& clickable)
{
    // Keep them: a handler may show the next question.
    const GoodsPtr good = Good;
    const PaySystemType paySystem = PaySystem;
    // The flag is set by the first Yes. A second Yes finds it true and goes the way of No, so
    // OnYesClicked is raised once per question.
    if (IsNotNullAndEqualsTo(YesClickable.get(), clickable) && !std::exchange(m_purchaseConfirmed, true))
        OnYesClicked.Raise(good, paySystem);
    else
        OnNoClicked.Raise(good, paySystem);
    HidePanel();
}

PurchaseCompletedPanel* PurchaseCompletedPanel::Asked()
{
    return BuiltIfNeed<PurchaseCompletedPanel>("PurchaseCompletedPanel");
}

void PurchaseCompletedPanel::OnCreate()
{
    ClickablesPanel::OnCreate();
    SetInstance(this);
}

void PurchaseCompletedPanel::ShowPanel(const Purchaser::GoodsPtr& good)
{
    if (good)
        m_preview.Fill(*good->Payload(), good->Name(), GoodLabel.get(), GoodTexture.get());
    ClickablesPanel::ShowPanel();
}

void PurchaseCompletedPanel::OnClickableWasClicked(GenericClickable&)
{
    // Hidden before the flow is told, so that whatever the flow shows next does not meet this
    // panel still open.
    HidePanel();
    if (ShopFlow* hub = ShopFlow::Current())
        hub->OnBuyCompleteOkPressed();
}

void NoMoneyPanelUI::ShowFor(const CurrencyInfo& currency)
{
    // The picture is set before the panel shows, so it does not appear with the currency of the
    // last shortage.
    if (m_currency_sprite)
        m_currency_sprite->SetSpriteName(CurrencySpriteOf(currency));
    Show();
}

void NoMoneyPanelUI::DoButtonClosePressed()
{
    OnButtonClosePressed.Raise();
    Hide();
}

void NoMoneyPanelUI::DoButtonMissClickPressed()
{
    OnButtonMissClickPressed.Raise();
    Hide();
}

} // namespace orbisk
