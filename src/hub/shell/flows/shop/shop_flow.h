#pragma once

#include "hub/shell/controller/panel_slot.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <memory>

namespace orbisk {

namespace qel3 {
class CurrencyInfo;
} // namespace qel3

class BannerManager;
class GoodsPurchase;

/// The shop of goods: opening it from the menu, its purchase, and what its pages ask of the hub around them. The hub
/// owns one; pages reach it through `Current()`. Main thread only.
///
/// The shop's page is built when the pupil first opens it, and let go among the hub's pages once the pupil has left it
/// for a few others; the purchase, and what the page must find again, live here meanwhile.
class ShopFlow : public Owner {
public:
    explicit ShopFlow(BannerManager& hub);
    ~ShopFlow() override;

    /// That of the running hub; null while there is none.
    static ShopFlow* Current();

    /// Subscribes to the menu's entry and the shop's purchases; called once, when the hub starts.
    void Wire();

    GoodsPurchase& Purchase() const { return *m_purchase; }

    void ShowItemShop();
    /// The profile menu's entry.
    void OnShopItemsPressed() { ShowItemShop(); }
    /// The shop's buy button; what is bought is told by `OnShopItemsBuyComplete` or `OnShopItemsBuyFailed`.
    void OnShopItemsBuyPressed();
    void ShowTervanItemShop();
    Task ShowItemShopCoroutine();
    void OnShopItemsBuyComplete();
    void OnShopItemsBuyFailed();
    void OnBuyCompleteOkPressed();

    // What the shop's pages ask of the hub

    /// The chain of loads after a sign-in has completed for the present pupil.
    bool IsPupilLoaded() const;
    /// Offers the sign-in to a guest.
    void AskToSignIn();
    void ShowNoMoney(const qel3::CurrencyInfo& currency);
    /// Covers the hub while a purchase runs; `withAbort` offers a way out.
    void ShowBusy(bool withAbort);
    void HideBusy();

private:
    /// The shop's page among the hub's recent pages.
    class Page : public RecentPage {
    public:
        bool LetGo() const override;
    };

    BannerManager& m_hub;
    const std::unique_ptr<GoodsPurchase> m_purchase;
    Page m_page;
};

} // namespace orbisk
