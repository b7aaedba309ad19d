/*
 * Passes the hub's item shop calls straight on to the flow behind `m_shop`, which is used untested
 * and so has to be set before the first of them arrives.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/shop/shop_flow.h"

// The hub's face of the shop flow, which lives in flows/shop/.

namespace orbisk {

ShopFlow* ShopFlow::Current()
{
    // The flow is reached through the hub, so without a hub the result is null and a caller has to
    // test it.
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Shop() : nullptr;
}

void BannerManager::ShowItemShop()
{
    m_shop->ShowItemShop();
}

void BannerManager::OnShopItemsPressed()
{
    m_shop->OnShopItemsPressed();
}

void BannerManager::OnShopItemsBuyPressed()
{
    m_shop->OnShopItemsBuyPressed();
}

void BannerManager::ShowTervanItemShop()
{
    m_shop->ShowTervanItemShop();
}

void BannerManager::OnBuyCompleteOkPressed()
{
    m_shop->OnBuyCompleteOkPressed();
}

Task BannerManager::ShowItemShopCoroutine()
{
    return m_shop->ShowItemShopCoroutine();
}

void BannerManager::OnShopItemsBuyComplete()
{
    m_shop->OnShopItemsBuyComplete();
}

void BannerManager::OnShopItemsBuyFailed()
{
    m_shop->OnShopItemsBuyFailed();
}

} // namespace orbisk
