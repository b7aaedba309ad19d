/*
 * Checks that dropping the last reference to a large goods catalogue spreads the destruction of
 * its goods over several frames. The fixture fills the shared catalogue and keeps weak pointers to
 * the goods, so the test can count survivors after each Step without keeping them alive itself.
 */
#include "hub/shop/goods/banner_goods_database.h"
#include "support/core/envelopes.h"
#include "support/runtime_test.h"

#include <algorithm>

namespace orbisk::test {
namespace {

class GoodsCatalogueTest : public RuntimeTest {
protected:
    static BannerGoodsDatabase::GoodsPtr Good(int number)
    {
        const JsonObject value{{"sv", 0},
                               {"price", {{"sv", 0}, {"value", 5}, {"currency", "SCH"}}},
                               {"descr", nullptr},
                               {"is_discount", false},
                               {"countable", false},
                               {"userdata", JsonObject{}}};
        auto goods = Make<qel3::GoodsContainer>();
        goods->Deserialize(Envelope("good" + std::to_string(number), value, 23));
        return goods;
    }

    /// A catalogue of `count` goods, and a watch on each of them.
    std::shared_ptr<BannerGoodsDatabase> Catalogue(int count)
    {
        auto catalogue = BannerGoodsDatabase::Instance();
        for (int number = 0; number < count; ++number) {
            const auto good = Good(number);
            catalogue->Add(good);
            // The local shared pointer ends with each pass, so from here on the catalogue is what
            // keeps the good alive.
            m_watched.emplace_back(good);
        }
        return catalogue;
    }

    long Alive() const
    {
        return std::ranges::count_if(m_watched, [](const auto& good) { return !good.expired(); });
    }

private:
    std::vector<std::weak_ptr<const void>> m_watched;
};

TEST_F(GoodsCatalogueTest, ALargeCatalogueLetGoFreesItsGoodsASliceAFrame)
{
    constexpr long SLICE = BannerGoodsDatabase::GOODS_FREED_A_FRAME;
    // Not a multiple of the slice: at SLICE goods a frame, three full frames leave 7 goods for a
    // fourth.
    constexpr long GOODS = 3 * SLICE + 7;
    auto catalogue = Catalogue(GOODS);
    catalogue.reset();
    EXPECT_EQ(Alive(), GOODS) << "freed in the turn that let the catalogue go";

    std::vector<long> freedByFrame;
    // The limit of 20 frames makes goods that are never freed fail the check below instead of
    // looping forever.
    for (int frame = 0; frame < 20 && Alive() > 0; ++frame) {
        const long before = Alive();
        Step();
        freedByFrame.push_back(before - Alive());
    }
    EXPECT_EQ(Alive(), 0);
    EXPECT_LE(std::ranges::max(freedByFrame), SLICE);
    // The next catalogue is a new one, that lists none of them.
    EXPECT_EQ(BannerGoodsDatabase::Instance()->Count(), 0U);
}

} // namespace
} // namespace orbisk::test
