/*
 * Checks the JSON of the event for buying goods, and that a count above one is refused for goods
 * not marked as countable.
 */
#include "data/player/player_events.h"

#include "core/containers/json_container.h"
#include "data/economy/shop/goods_payload.h"
#include "platform/errors.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;

struct PlayerEventsTest : ServiceTest {
    PlayerEventsTest() : ServiceTest(school::Seed::Demo) {}
};

TEST_F(PlayerEventsTest, OnlyCountableGoodsAreBoughtInNumbers)
{
    Json record = Server().Get(school::demo::GoodsUuid("compass_sch")).value;
    JsonContainer<GoodsPayload> goods;
    // The event's uuid, "compass", is the last segment of this URL.
    goods.SetURL("https://school.test/containers/compass/");
    const auto buy = [&](bool isCountable, int count) {
        // The same record is changed and parsed anew on each call, so only the flag differs
        // between the cases.
        AsObject(record)["countable"] = isCountable;
        goods.SetPayload(Make<GoodsPayload>(record));
        return EventsDatabase::GetGeneralBuy(goods, count).Parameter()->ToJson();
    };
    EXPECT_EQ(buy(true, 2), R"({"sv":0,"uuid":"compass","count":2})");
    EXPECT_EQ(buy(false, 1), R"({"sv":0,"uuid":"compass","count":1})");
    EXPECT_THROW(buy(false, 2), InvalidOperationError);
}

} // namespace
} // namespace orbisk::test
