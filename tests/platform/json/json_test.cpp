/*
 * Checks JSON from text to C++ values and back. Parsing and writing must preserve member order,
 * the difference between integers and reals, and the exact value of finite doubles. Typed reads on
 * top of that refuse lossy or mismatched conversions, and the round-trip helper runs text through
 * parsing, conversion to a type, conversion back and writing.
 */
#include "platform/collections/ordered_map.h"
#include "platform/errors.h"
#include "platform/identity/guid.h"
#include "platform/json/json_convert.h"
#include "platform/time/date_time.h"

#include <gmock/gmock.h>

#include <bit>
#include <random>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(Json, WritesCompactAsciiAndKeepsOrderAndNumberKinds)
{
    // The first three bytes are a UTF-8 byte order mark, which the parser has to skip.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if kept as an
    // integer.
    const Json json = ParseJson("\xEF\xBB\xBF"
                                R"( { "z": 1, "a": [1.0, 1e-5, -2.5, 9007199254740993, true, null],
                                      "t": "ї😀\"\\/\n\u0000\u001f", "e": {} } )");
    EXPECT_EQ(WriteJson(json), R"({"z":1,"a":[1.0,1E-05,-2.5,9007199254740993,true,null],)"
                               R"("t":"\u0457\uD83D\uDE00\"\\/\n\u0000\u001F","e":{}})");
}

TEST(Json, WritesValidTextForValuesThatJsonCannotHold)
{
    // JSON has no NaN or infinity, so both become null; the byte FF is never valid UTF-8 and
    // becomes the replacement character.
    EXPECT_EQ(WriteJson(JsonArray{std::nan(""), HUGE_VAL, "a\xFFz"}), R"([null,null,"a\uFFFDz"])");
}

TEST(Json, Indents)
{
    EXPECT_EQ(WriteIndentedJson(ParseJson(R"({"a":[1,2],"b":[]})")),
              "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": []\n}");
}

TEST(Json, EveryRealSurvivesWritingAndReading)
{
    // The fixed seed gives the same values on each run.
    std::mt19937_64 random(1);
    for (int round = 0; round < 5000; ++round) {
        // Odd rounds reinterpret random bits, which reaches extreme exponents; even rounds give
        // ordinary values from 0 to about 184.
        const double value = round % 2 ? std::bit_cast<double>(random()) : static_cast<double>(random()) / 1e17;
        // Random bits can also form NaN or infinity, which are written as null and cannot come
        // back.
        if (std::isfinite(value)) {
            const std::string text = WriteJson(JsonArray{value});
            ASSERT_EQ(ParseJson(text).at(0).as_double(), value) << text;
        }
    }
}

TEST(Json, RefusesMalformedAndTooDeepText)
{
    // Nesting this deep could exhaust the stack of a recursive parser, so it must be refused as a
    // format error.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "{} x", "1 2", "\"\xFF\"", deep}) {
        EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 10);
        EXPECT_FALSE(TryParseJson(text));
    }
    // The second argument limits nesting: two levels pass, three do not.
    EXPECT_TRUE(TryParseJson("[[1]]", 2));
    EXPECT_FALSE(TryParseJson("[[[1]]]", 2));
    EXPECT_EQ(ParseJson("-12.5e1"), Json(-125.0));
}

TEST(Json, ErasingAndReplacingKeepTheOrder)
{
    // Filling the gap with the last member would put d before b.
    Json json = ParseJson(R"({"a":1,"b":2,"c":3,"d":4})");
    EXPECT_TRUE(EraseKey(json, "a"));
    EXPECT_FALSE(EraseKey(json, "a"));
    AsObject(json)["b"] = 5;
    EXPECT_EQ(WriteJson(json), R"({"b":5,"c":3,"d":4})");
}

TEST(Json, ReadsAreStrict)
{
    // 2147483648 is one more than the largest 32-bit int, so it counts as a long.
    const Json json = ParseJson(R"({"int":-7,"long":2147483648,"real":1.0,"text":"7","null":null})");
    EXPECT_EQ(Read<int>(json, "int"), -7);
    EXPECT_EQ(Read<std::int64_t>(json, "long"), 2147483648);
    EXPECT_EQ(Read<double>(json, "int"), -7.0);
    EXPECT_TRUE(IsInt(json.at("int")) && IsLong(json.at("long")));
    EXPECT_FALSE(IsInt(json.at("long")) || IsInt(json.at("real")) || IsLong(json.at("int")));

    for (const char* key : {"long", "real", "text", "null"})
        EXPECT_THROW(Read<int>(json, key), InvalidCastError) << key;
    EXPECT_THROW(Read<std::uint64_t>(json, "int"), InvalidCastError);
    EXPECT_THROW(Read<std::string>(json, "null"), InvalidCastError);
    EXPECT_THROW(Read<bool>(json, "int"), InvalidCastError);
    EXPECT_THROW(Read<int>(Json(3), "int"), InvalidCastError);
    EXPECT_THROW(Read<int>(json, "missing"), KeyNotFoundError);

    // An optional type accepts null but still needs the key. ReadOptional also accepts a missing
    // key, yet a value of the wrong type throws even there.
    EXPECT_EQ(Read<std::optional<int>>(json, "null"), std::nullopt);
    EXPECT_THROW(Read<std::optional<int>>(json, "missing"), KeyNotFoundError);
    EXPECT_EQ(ReadOptional<int>(json, "missing"), std::nullopt);
    EXPECT_EQ(ReadOr(json, "null", 4), 4);
    EXPECT_THROW(ReadOptional<int>(json, "text"), InvalidCastError);
}

template <class T>
void ExpectRoundTrip(std::string_view text)
{
    // The comparison is on text, so callers must pass JSON already in the compact form that the
    // writer produces.
    EXPECT_EQ(WriteJson(ToJsonValue(As<T>(ParseJson(text)))), text);
}

TEST(Json, ConvertsNestedTypes)
{
    enum class Side { Left, Right };
    EXPECT_THAT(As<std::vector<Side>>(ParseJson("[1,0]")), ElementsAre(Side::Right, Side::Left));

    ExpectRoundTrip<OrderedMap<std::string, std::vector<std::optional<std::string>>>>(R"({"z":["a",null],"b":[]})");
    // Keys are ordered as numbers here; as strings, "10" would come before "2".
    ExpectRoundTrip<std::map<int, std::vector<bool>>>(R"({"2":[true],"10":[false]})");
    ExpectRoundTrip<std::vector<Json>>(R"([[1],{"a":[]},null,[[]]])");
    ExpectRoundTrip<std::optional<Json>>("[1]");
    ExpectRoundTrip<std::map<std::string, JsonArray>>(R"({"a":[[2]]})");
    ExpectRoundTrip<std::set<Guid>>(R"(["00112233-4455-6677-8899-aabbccddeeff"])");
    ExpectRoundTrip<DateTime>(R"("2024-02-29T10:00:00.1234567")");
}

} // namespace
} // namespace orbisk::test
