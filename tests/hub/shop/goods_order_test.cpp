/*
 * Checks the order, filtering and price text of shop goods, comparing results by UUID. Whole lists
 * are sorted, held to the places already shown, or filtered by kind and currency. Goods arriving
 * in pages are merged one page at a time, and after each page the result must match sorting
 * everything received so far in one go.
 */
#include "hub/shop/goods/goods_order.h"
#include "support/core/envelopes.h"
#include "support/runtime_test.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

using GoodsOrder::GoodsPtr;

class GoodsOrderTest : public RuntimeTest {
protected:
    /// A good named `uuid`; an empty `type` leaves the key out.
    static GoodsPtr Good(const std::string& uuid, const std::string& type, int price, const char* currency = "SCH")
    {
        JsonObject userdata{{"item_uuid", "item_" + uuid}};
        if (!type.empty())
            userdata["type"] = type;
        const JsonObject value{{"sv", 0},
                               {"price", {{"sv", 0}, {"value", price}, {"currency", currency}}},
                               {"descr", nullptr},
                               {"is_discount", false},
                               {"countable", false},
                               {"userdata", userdata}};
        auto goods = Make<qel3::GoodsContainer>();
        goods->Deserialize(Envelope(uuid, value, 23));
        return goods;
    }

    static std::vector<std::string> Uuids(const std::vector<GoodsPtr>& goods)
    {
        std::vector<std::string> uuids;
        for (const GoodsPtr& good : goods)
            uuids.push_back(good->UUID());
        return uuids;
    }
};

TEST_F(GoodsOrderTest, KindsFirstNotOwnedFirstThenByKindAndPriceTheRestAsTheyCame)
{
    // Both boats cost 60, so they show that ties keep their arrival order. "owned" costs 1 yet
    // must follow every typed good not owned, and "plain1" at 5 stays ahead of "plain2" at 1
    // because goods without a type are not sorted by price.
    const std::vector goods{Good("plain1", "", 5),
                            Good("hat", "Banana", 30),
                            Good("owned", "clothes", 1),
                            Good("cheap", "apple", 10),
                            Good("plain2", "", 1),
                            Good("boat", "transport", 60),
                            Good("boat_same", "transport", 60)};
    const auto ordered = GoodsOrder::ShopOrder(
        goods, [](const qel3::GoodsPayload& good) { return good.Userdata()["type"] == "clothes"; }, "uk");
    // By the language's order "apple" comes before "Banana", which a byte order would turn round.
    EXPECT_THAT(Uuids(ordered), testing::ElementsAre("cheap", "hat", "boat", "boat_same", "owned", "plain1", "plain2"));
}

TEST_F(GoodsOrderTest, GoodsShownKeepTheirPlacesAndNewOnesFollowInOrder)
{
    // The hat was bought: the shop's order now puts it last, but the page keeps it where the pupil tapped it.
    const std::vector reordered{Good("cheap", "apple", 10), Good("boat", "transport", 60), Good("new", "gear", 5),
                                Good("hat", "Banana", 30)};
    // "gone" matches no good and leaves no gap, while "new" was not on the page before and so goes
    // to the end.
    EXPECT_THAT(Uuids(GoodsOrder::KeepPlaces(reordered, {"hat", "cheap", "gone", "boat"})),
                testing::ElementsAre("hat", "cheap", "boat", "new"));
    // With nothing shown yet, the given order passes through unchanged.
    EXPECT_THAT(Uuids(GoodsOrder::KeepPlaces(reordered, {})), testing::ElementsAre("cheap", "boat", "new", "hat"));
}

TEST_F(GoodsOrderTest, CrystalKindsAreNotSoldAndTheSchoolCurrencyDecidesWhatShows)
{
    // Kind and currency are set against each other: "pack" has a DMD kind but an SCH price, "dmd"
    // a plain kind but a DMD price, and "lower" has the kind in small letters. ShopFilter drops
    // just "pack", so it looks at the kind, case included, and not at the currency. ByCurrency
    // looks at the price alone, so it keeps "pack" among the SCH goods.
    const std::vector goods{Good("pack", "DMD_pack", 5), Good("dmd", "gear", 5, "DMD"), Good("sch", "gear", 5),
                            Good("lower", "dmd", 5)};
    EXPECT_THAT(Uuids(GoodsOrder::ShopFilter(goods)), testing::ElementsAre("dmd", "sch", "lower"));
    EXPECT_THAT(Uuids(GoodsOrder::ByCurrency(goods, true)), testing::ElementsAre("pack", "sch", "lower"));
    EXPECT_THAT(Uuids(GoodsOrder::ByCurrency(goods, false)), testing::ElementsAre("dmd"));
}

TEST_F(GoodsOrderTest, GoodsMergedPageByPageStandAsTheWholeListSortedAtOnce)
{
    // Goods without a type reach this predicate too, so the key is checked before it is read.
    const auto owned = [](const qel3::GoodsPayload& good) {
        return good.Userdata().ContainsKey("type") && good.Userdata()["type"] == "clothes";
    };
    struct Case {
        const char* name;
        std::vector<std::vector<GoodsPtr>> pages;
    };
    // In the second case g1, g2 and g4 tie on kind and price across three pages, and the empty
    // page between them must leave the list as it was. The later cases make a new page insert
    // ahead of goods already listed, or between them and the owned ones.
    const std::vector<Case> cases{
        {"one page", {{Good("b", "gear", 5), Good("plain", "", 1), Good("a", "apple", 9), Good("c", "gear", 5)}}},
        {"several pages, ties keep their arrival",
         {{Good("g1", "gear", 5), Good("plain1", "", 3)},
          {Good("g2", "gear", 5), Good("g0", "gear", 1), Good("plain2", "", 1)},
          {},
          {Good("g3", "gear", 9), Good("g4", "gear", 5)}}},
        {"a late good that sorts first, of a new kind",
         {{Good("boat", "transport", 60), Good("hat", "Banana", 30)}, {Good("cheap", "apple", 1)}}},
        {"a late owned good and kinds equal but for case",
         {{Good("shirt", "clothes", 1), Good("x1", "Gear", 4)}, {Good("x2", "gear", 2), Good("coat", "clothes", 0)}}},
    };
    for (const Case& c : cases) {
        // The order and the list it merges into start afresh for each case, since both carry over
        // from page to page and the count of placed goods is compared with this case's total.
        GoodsOrder::ArrivingOrder order("uk");
        std::vector<GoodsOrder::Placed> listed;
        std::vector<GoodsPtr> all;
        for (const auto& page : c.pages) {
            order.Merge(listed, page, owned);
            // Goods are gathered in arrival order, so that the full sort breaks ties the same way
            // as the merge.
            all.insert(all.end(), page.begin(), page.end());
            std::vector<GoodsPtr> merged;
            for (const auto& placed : listed)
                merged.push_back(placed.good);
            // Compared after every page, so a wrong intermediate list fails even if a later page
            // would put it right.
            EXPECT_EQ(Uuids(merged), Uuids(GoodsOrder::ShopOrder(all, owned, "uk"))) << c.name;
        }
        // Each good was placed once, however many pages followed it.
        EXPECT_EQ(order.GoodsPlaced(), all.size()) << c.name;
    }
}

TEST_F(GoodsOrderTest, TheCommissionShowsAsAShortPercentage)
{
    EXPECT_EQ(GoodsOrder::CommissionText("fee", 0.05), "+fee 5% *");
    EXPECT_EQ(GoodsOrder::CommissionText("fee", 0.125), "+fee 12.5% *");
    // In double arithmetic 0.07 * 100 gives slightly more than 7, so this value shows that the
    // text is rounded, while 12.5 above shows that a real fraction is kept.
    EXPECT_EQ(GoodsOrder::CommissionText("fee", 0.07), "+fee 7% *");
}

} // namespace
} // namespace orbisk::test
