#pragma once

#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

namespace orbisk {

namespace qel3 {
class CurrencyInfo;
} // namespace qel3

class BannerManager;

/// The shop of goods: opening it from the menu, and what its pages ask of the hub around them. The hub owns one; pages
/// reach it through `Current()`. Main thread only.
class ShopFlow : public Owner {
public:
    explicit ShopFlow(BannerManager& hub);
    ~ShopFlow() override;

    /// That of the running hub; null while there is none.
    static ShopFlow* Current();

    /// Subscribes to the menu's entry and the shop's purchases; called once, when the hub starts.
    void Wire();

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
    BannerManager& m_hub;
};

} // namespace orbisk
