#include "hub/shell/banner_manager.h"
#include "hub/shop/goods/goods_panel.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

/// The shop in the whole application, for a guest, in both orientations. The goods are for signed-in pupils.
TEST_F(Journey, AGuestFindsTheShopEmptyInBothOrientations)
{
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitForShown("ShopPanel/Empty"));
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Крамниця"));
    EXPECT_TRUE(ShopPanel::Instance()->Rows().empty());
    Screenshot("journey_shop_guest_landscape");
    Rotate();
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("ShopPanel/Empty"));
    Screenshot("journey_shop_guest_portrait");
}

} // namespace
} // namespace orbisk::test
