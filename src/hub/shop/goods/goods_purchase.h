#pragma once

#include "data/economy/shop/purchaser.h"
#include "platform/runtime/event.h"
#include "platform/runtime/owner.h"

#include <memory>
#include <optional>

namespace orbisk {

namespace qel3 {
class IOwnedItemsData;
} // namespace qel3

/// The shop's purchase of one good at a time, from the question to the verdict and the owned items reloaded after
/// it, and what the shop's page finds again when it is built anew. The shop's flow owns one, which outlives the page:
/// a purchase under way when the page is let go still ends, once, with its dialog, and the page built again shows
/// what it bought. Main thread only.
///
/// A sign-out or a broken session forgets a purchase whose verdict never came, so that the next pupil can buy.
class GoodsPurchase : public Owner {
public:
    using GoodsPtr = qel3::Purchaser::GoodsPtr;

    GoodsPurchase();

    /// The pupil confirmed a purchase.
    Event<> OnPurchasePressed;
    Event<> OnBuyComplete;
    Event<> OnBuyFailed;
    /// A purchase has ended, bought or not, and the owned items are as known as they will be: the list shows them
    /// now. True when they could not be reloaded, so that the list shows without them rather than ask again at once.
    Event<bool> OnEnded;

    /// From the confirmation to the end of the reload that follows the verdict.
    bool IsRunning() const { return m_isRunning; }
    /// Asks the pupil whether to buy `good`; nothing while a purchase runs, since a second press, or one on another
    /// good, waits until the running one has its answer.
    void Ask(GoodsPtr good, qel3::PaySystemType paySystem);

    /// The way to pay that the page lists, as the pupil left it; none until the pupil has chosen.
    std::optional<int> SelectedSystem;

private:
    void OnPurchaseConfirmed(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseCancelled(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseCompleted(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseFailed(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void StopListeningToPurchaser();
    void StopWatchingOwnedItems();
    void OnOwnedItemsLoaded();
    void OnOwnedItemsLoadingFailed();
    void Finish(bool ownedItemsFailed);
    /// The purchaser has read the school's accounts for its verdict; the balance shown follows them at once, without
    /// waiting for a push that a flood may hold up.
    static void ShowSchoolBalance();
    void Forget();

    std::shared_ptr<qel3::IOwnedItemsData> m_watchedItems;
    bool m_isRunning = false;
};

} // namespace orbisk
