/*
 * Checks that an insertion-ordered map keeps its order through overwriting, refused inserts,
 * erasing and re-adding, and that an assigned copy is untouched by later changes to its source.
 */
#include "platform/collections/ordered_map.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesAreIndependent)
{
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    OrderedMap<std::string, int> copy;
    copy = map;

    map.insert_or_assign("a", 20);
    EXPECT_FALSE(map.emplace("m", 30).second);
    map.erase("z");
    map["z"] = 4;
    EXPECT_THAT(map.Keys(), ElementsAre("a", "m", "z"));
    EXPECT_THAT(map.Values(), ElementsAre(20, 3, 4));

    map.clear();
    EXPECT_THROW(map.at("a"), KeyNotFoundError);
    EXPECT_EQ(copy.at("a"), 2);
    // The copy still holds z, a, m, and erase returns the iterator after the removed entry, hence
    // m.
    EXPECT_EQ(copy.erase(copy.find("a"))->first, "m");
    EXPECT_FALSE(copy.contains("a"));
}

} // namespace
} // namespace orbisk::test
