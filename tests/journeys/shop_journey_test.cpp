#include "connection/maintenance/maintenance_schedule.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/shell/banner_manager.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_rows.h"
#include "hub/shop/items/items_view_panel_ui.h"
#include "journeys/journey.h"
#include "scene/widgets/label.h"
#include "school_server/demo/demo.h"
#include "school_server/demo/subjects.h"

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

/// A pupil who has earned the experience that an avatar item asks for gets it with one press, and the row then tells
/// that it is the pupil's. The experience is the server's before the sign-in: the page reads what the sign-in loaded.
TEST_F(Journey, APupilWithEnoughExperienceGetsAnAvatarItem)
{
    // The lab coat asks for 150 in biology, which the demo pupil has not got yet.
    Server().AddExperience(school::demo::PUPIL, school::BIOLOGY, 150);
    Launch();
    const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
    ASSERT_TRUE(WaitUntil([&] { return schedule->IsReady(); }));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("BannerTopPanel/Login");
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    TypeInto("LoginPanel/Name", school::demo::PUPIL);
    TypeInto("LoginPanel/Password", school::demo::PASSWORD);
    Click("LoginPanel/SignIn");
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitForText("Привіт, olena!"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    BannerManager::Instance()->ShowItemsWithReportCard();
    ItemsViewPanelUI& page = *BannerManager::Instance()->items_view_panel_ui;
    const auto labCoat = [&]() -> ItemViewItemBase* {
        for (int i = 0; i < page.infinity_scroll_list->PoolSize(); ++i) {
            ItemViewItemBase* row = page.infinity_scroll_list->RowAt(i);
            if (row && row->Container() && row->Container()->Name().starts_with("lab_coat_"))
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return labCoat() && labCoat()->itemGetButton->IsActive(); }));
    EXPECT_FALSE(labCoat()->itemExpMainObject->IsActive());
    RunFor(0.5s);
    // Opened on its own, the page names itself in the bar, not the games that stood there before.
    EXPECT_TRUE(Shows("Речі"));
    EXPECT_FALSE(Shows("Ігри"));
    Screenshot("journey_items_get_landscape");
    Click(*labCoat()->itemGetButton);
    ASSERT_TRUE(WaitUntil([&] { return labCoat() && !labCoat()->itemGetButton->IsActive(); }));
    EXPECT_EQ(labCoat()->itemStatusLabel->Text(), "Уже твоє");
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_items_get_portrait");
}

/// Opens the shop from the menu, checks that a good owned from the start shows so, buys the good whose name starts
/// with `key` and waits until its row tells that it is the pupil's.
void BuyFromTheMenu(Journey& journey, school::SchoolServer& server, std::string_view key)
{
    ASSERT_NO_FATAL_FAILURE(journey.OpenFromTheMenu("Shop"));
    ShopPanel& shop = *ShopPanel::Instance();
    const auto row = [&]() -> GoodClickable* {
        for (GoodClickable* good : shop.Rows()) {
            if (good && good->Good && good->Good->Name().starts_with(std::string(key) + "_"))
                return good;
        }
        return nullptr;
    };
    const auto compass = [&]() -> GoodClickable* {
        for (GoodClickable* good : shop.Rows()) {
            if (good && good->Good && good->Good->Name().starts_with("compass_"))
                return good;
        }
        return nullptr;
    };
    ASSERT_TRUE(journey.WaitUntil([&] { return row() && row()->IsActive; })) << key;
    // The demo pupil has owned the compass from the start: it must not be offered again.
    ASSERT_TRUE(journey.WaitUntil([&] { return compass() && !compass()->IsActive; }));
    journey.RunFor(0.5s);
    const std::size_t before = server.Events("0016_general_buy").size();
    journey.Click(row()->Object());
    ASSERT_TRUE(journey.WaitForShown("ConfirmPurchasePanel/Yes"));
    journey.Click("ConfirmPurchasePanel/Yes");
    ASSERT_TRUE(journey.WaitForShown("PurchaseCompletedPanel"));
    ASSERT_TRUE(journey.WaitUntil([&] { return !shop.IsPurchaseRunning(); }));
    EXPECT_EQ(server.Events("0016_general_buy").size(), before + 1U);
    ASSERT_TRUE(journey.WaitUntil([&] { return row() && !row()->IsActive; })) << key << " never turned owned";
    EXPECT_TRUE(row()->OwnedLabel->IsActive());
    journey.Click("PurchaseCompletedPanel/Ok");
    ASSERT_TRUE(journey.WaitForHidden("PurchaseCompletedPanel"));
}

/// Owned goods show as owned, and a bought good turns owned, both after a sign-in on the form and in a session restored
/// at start, where the hub is still loading the profile part by part when the shop opens.
TEST_F(Journey, APupilBuysAGoodAndItsRowTurnsOwned)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(BuyFromTheMenu(*this, Server(), "balloon"));
    RunFor(0.5s);
    Screenshot("journey_shop_bought_landscape");

    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Profile"));
    ASSERT_NO_FATAL_FAILURE(BuyFromTheMenu(*this, Server(), "rainbow"));
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_shop_bought_portrait");
}

} // namespace
} // namespace orbisk::test
