#include "data/economy/packed_text.h"

#include <gtest/gtest.h>

namespace orbisk::qel3 {

namespace {

TEST(PackedTextTest, EveryTextComesBackAsItWasAndARepetitiveOneIsHeldSmaller)
{
    std::string answer = R"({"count":400,"results":[)";
    for (int number = 0; number < 400; ++number)
        answer +=
            fmt::format(R"({{"uuid":"{:032}","payload":{{"type":103,"value":{{"name":"Гра {}"}}}}}},)", number, number);
    answer.back() = ']';
    answer += '}';
    const std::string withNul("a\0b\0\0c", 6);
    for (const std::string& text : {std::string(), std::string("x"), withNul, std::string("Привіт, світе"), answer}) {
        const PackedText packed(text);
        EXPECT_EQ(packed.Text(), text) << text.size();
        EXPECT_EQ(packed.IsEmpty(), text.empty());
        EXPECT_LE(packed.PackedSize(), text.size());
    }
    EXPECT_LT(PackedText(answer).PackedSize(), answer.size() / 3);
    EXPECT_EQ(PackedText().Text(), "");
}

} // namespace

} // namespace orbisk::qel3
