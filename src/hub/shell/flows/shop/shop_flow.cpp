/*
 * Opens the shop of goods in the hub and carries the requests of its pages and its purchase to the
 * hub's panels. `Wire()` has to run first, since menu presses and purchase results arrive through
 * its subscriptions. A press leads to `ShowItemShop()`, which clears the hub at once, and then to
 * a coroutine that shows the page and asks a frame later whether the server is reachable. `m_page`
 * stands for the shop among the recent pages, and its `LetGo()` decides whether the built page may
 * go.
 */
#include "hub/shell/flows/shop/shop_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/frame/small_panels.h"
#include "hub/shell/hub_log.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_purchase.h"
#include "hub/shop/goods/purchase_dialogs.h"
#include "scene/objects/deferred.h"

namespace orbisk {

ShopFlow::ShopFlow(BannerManager& hub) : m_hub(hub), m_purchase(std::make_unique<GoodsPurchase>()) {}

ShopFlow::~ShopFlow()
{
    // Members are destroyed only after this body, so the recent pages drop the entry while
    // `m_page` still exists.
    m_hub.Panels().Recent().Forget(m_page);
}

void ShopFlow::Wire()
{
    // The menu may be built later than this call, so its subscription waits for it; the purchase
    // exists from the constructor on and is joined directly.
    m_hub.Panels().profile_panel_ui.WhenBuilt(
        this, [this](ProfilePanelUI& menu) { menu.OnShopItemsPressed.Add(this, &ShopFlow::OnShopItemsPressed); });
    m_purchase->OnPurchasePressed.Add(this, &ShopFlow::OnShopItemsBuyPressed);
    m_purchase->OnBuyComplete.Add(this, &ShopFlow::OnShopItemsBuyComplete);
    m_purchase->OnBuyFailed.Add(this, &ShopFlow::OnShopItemsBuyFailed);
}

bool ShopFlow::Page::LetGo() const
{
    Deferred* standIn = Deferred::Naming("ShopPanel");
    const ShopPanel* shop = ShopPanel::Instance();
    // The page must be built, and neither visible nor active; in any other case nothing is touched
    // and false is returned.
    if (!standIn || !standIn->IsBuilt() || !shop || shop->IsVisible() || shop->Object().IsActive())
        return false;
    standIn->LetGo();
    return true;
}

void ShopFlow::OnShopItemsBuyPressed()
{
    LogInfo(AtNow("BannerManager OnShopItemsPurchasePressed()"));
}

void ShopFlow::ShowItemShop()
{
    LogInfo(AtNow("BannerManager BaseShowItemShop"));
    NavigationFlow& navigation = m_hub.Navigation();
    // Comes before the panels change, so that a page still opening cannot go on over the shop.
    navigation.StopProcessingRoutine();
    m_hub.Panels().banner_top_panel_ui.Show();
    navigation.HideAllPanels();
    m_hub.Panels().profile_panel_ui.Hide();
    m_hub.Panels().main_back_panel_ui.Show();
    navigation.SetTitle("profile_shop_items");
    // The profile button takes the place of the back button, in its sign-in variant for a guest.
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
    navigation.StartOpeningPage(ShowItemShopCoroutine());
}

void ShopFlow::ShowTervanItemShop()
{
    ShowItemShop();
}

Task ShopFlow::ShowItemShopCoroutine()
{
    m_hub.Panels().banner_top_panel_ui.Show();
    // If no page is returned, nothing is shown or recorded, but the server is still checked below.
    if (ShopPanel* shop = ShopPanel::Asked()) {
        m_hub.Panels().Recent().Shown(m_page);
        shop->ShowPanel();
    }
    co_await NextFrame();
    // Nothing is awaited after this: a reachable server hides the busy panel in the same step, and
    // otherwise `LoadDataFailed()` takes over.
    m_hub.ShowBusy();
    if (m_hub.IsCurrentServerReachable())
        m_hub.Panels().processing_panel_ui.HideIfVisible();
    else
        m_hub.LoadDataFailed();
}

void ShopFlow::OnShopItemsBuyComplete()
{
    LogInfo(AtNow("BannerManager OnShopItemsBuyComplete()"));
}

void ShopFlow::OnShopItemsBuyFailed()
{
    LogInfo(AtNow("BannerManager OnShopItemsBuyFailed()"));
    // With the top bar hidden, the failure goes no further than the log.
    if (m_hub.Panels().banner_top_panel_ui.IsVisible())
        HubEvents::Instance().OnShopItemsBuyFailedForTervan.Raise();
}

void ShopFlow::OnBuyCompleteOkPressed()
{
    if (ProfilePanelUI* menu = m_hub.Panels().profile_panel_ui.built())
        menu->UpdateProfileInfo();
}

bool ShopFlow::IsPupilLoaded() const
{
    return m_hub.IsVistalLoggedIn();
}

void ShopFlow::AskToSignIn()
{
    m_hub.Navigation().OnBannerTopProfileNotLoggedInPressed();
}

void ShopFlow::ShowNoMoney(const qel3::CurrencyInfo& currency)
{
    if (m_hub.Panels().no_money_panel_ui)
        m_hub.Panels().no_money_panel_ui->ShowFor(currency);
}

void ShopFlow::ShowBusy(bool withAbort)
{
    if (m_hub.Panels().processing_panel_ui)
        m_hub.Panels().processing_panel_ui->Show(withAbort);
}

void ShopFlow::HideBusy()
{
    m_hub.Panels().processing_panel_ui.Hide();
}

} // namespace orbisk
