/*
 * Carries one purchase through a chain of event handlers, each stage subscribing to the next and
 * dropping its own subscriptions as it ends. Ask opens the question, a Yes hands the good to the
 * Purchaser, and its verdict leads either straight to the end or through a reload of the owned
 * items to Finish. m_isRunning is set from the Yes to that end and keeps a second purchase out;
 * m_watchedItems holds the collection being listened to, so that the same object is unsubscribed
 * later.
 */
#include "hub/shop/goods/goods_purchase.h"

#include "core/service/auth.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shop/goods/purchase_dialogs.h"

namespace orbisk {

using namespace qel3;

GoodsPurchase::GoodsPurchase()
{
    Auth::Instance().OnLogout.Add(this, &GoodsPurchase::Forget);
    Auth::Instance().OnSessionBroke.Add(this, &GoodsPurchase::Forget);
}

void GoodsPurchase::Ask(GoodsPtr good, PaySystemType paySystem)
{
    ConfirmPurchasePanel* dialog = m_isRunning ? nullptr : ConfirmPurchasePanel::Asked();
    // Null both while a purchase runs and when the scene has no such dialog; either way nothing is
    // asked.
    if (!dialog)
        return;
    // The dialog is shared and may be asked again before it was answered, so the handlers are
    // added uniquely: one press then means one call.
    dialog->OnYesClicked.AddUnique(this, &GoodsPurchase::OnPurchaseConfirmed);
    dialog->OnNoClicked.AddUnique(this, &GoodsPurchase::OnPurchaseCancelled);
    dialog->ShowPanel(std::move(good), paySystem);
}

// Also the clean-up step of a confirmation, which calls it first. It touches only the dialog's
// subscriptions, never m_isRunning.
void GoodsPurchase::OnPurchaseCancelled(const GoodsPtr&, PaySystemType)
{
    if (ConfirmPurchasePanel* dialog = ConfirmPurchasePanel::Instance()) {
        dialog->OnYesClicked.Remove(this, &GoodsPurchase::OnPurchaseConfirmed);
        dialog->OnNoClicked.Remove(this, &GoodsPurchase::OnPurchaseCancelled);
    }
}

void GoodsPurchase::OnPurchaseConfirmed(const GoodsPtr& good, PaySystemType paySystem)
{
    OnPurchaseCancelled(good, paySystem);
    // Tests and sets in one step: a confirmation that comes while a purchase runs stops here,
    // before it reaches the purchaser.
    if (std::exchange(m_isRunning, true))
        return;
    if (ShopFlow* hub = ShopFlow::Current())
        hub->ShowBusy(true);
    OnPurchasePressed.Raise();
    Purchaser& purchaser = Purchaser::Instance();
    // Subscribed before Purchase is called, so that a verdict raised within the call is heard too.
    purchaser.OnPurchaseCompleted.AddUnique(this, &GoodsPurchase::OnPurchaseCompleted);
    purchaser.OnPurchaseFailed.AddUnique(this, &GoodsPurchase::OnPurchaseFailed);
    purchaser.Purchase(good, paySystem);
}

void GoodsPurchase::StopListeningToPurchaser()
{
    Purchaser::Instance().OnPurchaseCompleted.Remove(this, &GoodsPurchase::OnPurchaseCompleted);
    Purchaser::Instance().OnPurchaseFailed.Remove(this, &GoodsPurchase::OnPurchaseFailed);
}

void GoodsPurchase::ShowSchoolBalance()
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    // Null when signed out or without private data, and then nothing is loaded. A load already
    // under way is not started twice.
    const auto accounts = privateData && Auth::Instance().IsLoggedIn() ? privateData->MoneyAccounts() : nullptr;
    if (accounts && !accounts->IsLoading())
        accounts->Load();
}

void GoodsPurchase::OnPurchaseCompleted(const GoodsPtr& good, PaySystemType)
{
    StopListeningToPurchaser();
    ShowSchoolBalance();
    if (PurchaseCompletedPanel* dialog = PurchaseCompletedPanel::Asked())
        dialog->ShowPanel(good);
    // m_isRunning is still true here, so a handler that calls Ask gets no dialog until the reload
    // has ended.
    OnBuyComplete.Raise();
    // The purchase ends once the owned items are back, so that the list built then shows the good as owned.
    const auto privateData = PlayerProfile::Instance().PrivateData();
    m_watchedItems = privateData ? privateData->OwnItems() : nullptr;
    if (m_watchedItems) {
        m_watchedItems->OnLoaded.AddUnique(this, &GoodsPurchase::OnOwnedItemsLoaded);
        m_watchedItems->OnLoadingFailed.AddUnique(this, &GoodsPurchase::OnOwnedItemsLoadingFailed);
    }
    // When no reload starts, no loaded or failed event can be counted on, so the purchase ends
    // here.
    if (!ProfileHelper::TryReloadOwnItems())
        Finish(false);
}

void GoodsPurchase::OnPurchaseFailed(const GoodsPtr& good, PaySystemType)
{
    // A verdict that no purchase waits for says nothing about the one under way.
    if (!good)
        return;
    StopListeningToPurchaser();
    ShowSchoolBalance();
    // Cleared before the events, so that a handler of OnBuyFailed or OnEnded can already ask for
    // the next purchase.
    m_isRunning = false;
    if (ShopFlow* hub = ShopFlow::Current())
        hub->HideBusy();
    OnBuyFailed.Raise();
    OnEnded.Raise(false);
}

void GoodsPurchase::StopWatchingOwnedItems()
{
    // The field is emptied first and the local pointer keeps the items alive during the removal; a
    // second call finds null and does nothing.
    if (const auto items = std::exchange(m_watchedItems, {})) {
        items->OnLoaded.Remove(this, &GoodsPurchase::OnOwnedItemsLoaded);
        items->OnLoadingFailed.Remove(this, &GoodsPurchase::OnOwnedItemsLoadingFailed);
    }
}

void GoodsPurchase::OnOwnedItemsLoaded()
{
    Finish(false);
}

void GoodsPurchase::OnOwnedItemsLoadingFailed()
{
    Finish(true);
}

void GoodsPurchase::Finish(bool ownedItemsFailed)
{
    StopWatchingOwnedItems();
    // Only the call that finds the purchase running raises OnEnded; a later one stops here.
    if (!std::exchange(m_isRunning, false))
        return;
    if (ShopFlow* hub = ShopFlow::Current())
        hub->HideBusy();
    OnEnded.Raise(ownedItemsFailed);
}

void GoodsPurchase::Forget()
{
    // A purchase may be waiting for its verdict or for the owned items, so both sets of
    // subscriptions go.
    StopListeningToPurchaser();
    StopWatchingOwnedItems();
    m_isRunning = false;
}

} // namespace orbisk
