#include "hub/shell/banner_manager.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_rows.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

/// The shop in the whole application, for a guest, in both orientations: the goods show with their prices, and a
/// press on one asks the guest to sign in rather than buy.
TEST_F(Journey, AGuestSeesTheGoodsAndIsAskedToSignInToBuy)
{
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitUntil([] { return !ShopPanel::Instance()->Rows().empty(); }));
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Крамниця"));
    EXPECT_TRUE(Shows("Компас"));
    EXPECT_FALSE(IsShown("ShopPanel/Empty"));
    Screenshot("journey_shop_guest_landscape");
    Rotate();
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Компас"));
    Screenshot("journey_shop_guest_portrait");

    Click(ShopPanel::Instance()->Rows().front()->Object());
    EXPECT_TRUE(WaitForShown("SignInModule"));
    EXPECT_FALSE(IsShown("ConfirmPurchasePanel"));
}

} // namespace
} // namespace orbisk::test
