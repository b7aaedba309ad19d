#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shop/goods/goods_panel.h"

namespace orbisk {

void BannerManager::ShowItemShop()
{
    LogInfo(AtNow("BannerManager BaseShowItemShop"));
    StopProcessingRoutine();
    banner_top_panel_ui.Show();
    HideAllPanels();
    profile_panel_ui.Hide();
    main_back_panel_ui.Show();
    SetTitle("profile_shop_items");
    banner_top_panel_ui->SetIsButtonBackShow(false);
    m_navigation->StartOpeningPage(ShowItemShopCoroutine());
}

void BannerManager::ShowTervanItemShop()
{
    ShowItemShop();
}

Task BannerManager::ShowItemShopCoroutine()
{
    banner_top_panel_ui.Show();
    if (ShopPanel* shop = ShopPanel::Instance())
        shop->ShowPanel();
    co_await NextFrame();
    ShowBusy();
    if (IsCurrentServerReachable())
        processing_panel_ui.HideIfVisible();
    else
        LoadDataFailed();
}

void BannerManager::OnShopItemsBuyComplete()
{
    LogInfo(AtNow("BannerManager OnShopItemsBuyComplete()"));
}

void BannerManager::OnShopItemsBuyFailed()
{
    LogInfo(AtNow("BannerManager OnShopItemsBuyFailed()"));
    if (banner_top_panel_ui.IsVisible())
        HubEvents::Instance().OnShopItemsBuyFailedForTervan.Raise();
}

void BannerManager::OnBuyCompleteOkPressed()
{
    profile_panel_ui->UpdateProfileInfo();
}

} // namespace orbisk
