/*
 * Checks that PackedText gives back exactly the text it was made from, and that it needs less room
 * for it. The first test covers empty, tiny, binary, Cyrillic and long repetitive texts, the
 * second a single short envelope.
 */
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
    // The comma after the last result becomes the closing bracket, which keeps the answer valid
    // JSON.
    answer.back() = ']';
    answer += '}';
    // The length has to be given: without it the string would end at the first zero byte and hold
    // only "a".
    const std::string withNul("a\0b\0\0c", 6);
    for (const std::string& text : {std::string(), std::string("x"), withNul, std::string("Привіт, світе"), answer}) {
        const PackedText packed(text);
        EXPECT_EQ(packed.Text(), text) << text.size();
        EXPECT_EQ(packed.IsEmpty(), text.empty());
        // Packing may never make a text longer, even one of a single character that cannot shrink.
        EXPECT_LE(packed.PackedSize(), text.size());
    }
    EXPECT_LT(PackedText(answer).PackedSize(), answer.size() / 3);
    EXPECT_EQ(PackedText().Text(), "");
}

TEST(PackedTextTest, AShortEnvelopeKeptByItselfIsHeldInLessThanHalfItsLength)
{
    // As the school sends a study subject: alone, it repeats too little of itself for LZ4 to find.
    const std::string envelope =
        R"({"url":"https://school.example:8443/containers/bdf0b930493f4e778b544eb13a1ee5a0/",)"
        R"("uuid":"bdf0b930493f4e778b544eb13a1ee5a0","name":"subject_2","perm":"PUBLIC_SERVER_SIDE_ONLY",)"
        R"("owner":"https://school.example:8443/users/excel/","created":"2025-10-31T20:13:26.126184Z",)"
        R"("last_modified":"2025-10-31T20:13:26.126184Z","payload":{"type":4,"value":{"sv":2,"id":2,)"
        R"("name":{"sv":0,"default":"English","dict":{"uk":"\u0410\u043D\u0433\u043B\u0456\u0439\u0441)"
        R"(\u044C\u043A\u0430 \u043C\u043E\u0432\u0430","en":"English","ru":"\u0410\u043D\u0433\u043B)"
        R"(\u0438\u0439\u0441\u043A\u0438\u0439 \u044F\u0437\u044B\u043A"}},"icon_name":"chats",)"
        R"("associated_ids":[-10],"userdata":{}}},"notify_users":[],"etag":"65f288ba03268","size":318,)"
        R"("cache_max_age":86400,"watchdogs":null})";
    const PackedText packed(envelope);
    EXPECT_EQ(packed.Text(), envelope);
    // The size is doubled instead of halving the length, so that integer division does not loosen
    // the limit.
    EXPECT_LT(packed.PackedSize() * 2, envelope.size());
}

} // namespace

} // namespace orbisk::qel3
