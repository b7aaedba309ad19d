/*
 * Checks how values become text and how text becomes values again. Format places its arguments by
 * number and leaves each to the rules for its type, which the later tests take one by one: enum
 * names, type names and numbers. The local enums and templates are chosen to have gaps, combined
 * flags, negative values and nested scopes.
 */
#include "platform/errors.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"
#include "platform/time/time_span.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

// Edit equals Read and Write together, and 4 has no name; the tests of flags rely on both.
enum class Right { None = 0, Read = 1, Write = 2, Edit = 3, Share = 8 };
ORBISK_ENUM_NAMES(Right, None, Read, Write, Edit, Share);

template <class T>
struct Box {};

struct Door {
    enum class State { Error = -1, Open };
    friend ORBISK_ENUM_NAMES(State, Error, Open);
};

TEST(Format, PlacesArgumentsAndDoesNotExpandThem)
{
    // The inserted text "{1}" is not read as a placeholder again. In the last part `{{` and `}}`
    // each give one brace, around the inserted "{1}".
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "{1}", '-', "unused"), "-{1}- {{1}}");
    EXPECT_EQ(Format("{0:N0} {1:00} {2:N0}", 1234567, 5, "text"), "1,234,567 05 text");
    EXPECT_EQ(Format("plain"), "plain");
    // With a single argument, "{1}" points past the end; the others are unbalanced, not a number,
    // or ask for an unknown format.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{name}", "{-1}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Format, KnowsEachKindOfValue)
{
    // A std::uint8_t prints as a number, not as a character.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}", true, 0.1f, Door::State::Error, std::uint8_t{7}, TimeSpan::FromHours(1)),
              "True|0.1|Error|7|01:00:00");
    // An empty optional and a null pointer give empty text, and a smart pointer prints what it
    // points to.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", std::optional<int>(), std::optional(false), std::make_shared<int>(3),
                     static_cast<const char*>(nullptr)),
              "|False|3|");
    EXPECT_EQ(Format("{0}|{1}|{2}", Json("text"), JsonObject{{"a", 1}}, Error("why")), R"(text|{"a":1}|why)");
}

TEST(EnumNames, FallBackToNumbers)
{
    EXPECT_EQ(EnumName(Right::Share), "Share");
    EXPECT_EQ(EnumName(Right{4}), "4");
    // 11 is 8 + 3, and 3 is named Edit rather than Read and Write. 5 is 1 + 4, and since 4 has no
    // name the whole value stays a number.
    EXPECT_EQ(EnumFlagsName(Right{11}), "Edit, Share");
    EXPECT_EQ(EnumFlagsName(Right{5}), "5");
    EXPECT_EQ(EnumFlagsName(Right::None), "None");

    EXPECT_EQ(ParseEnum<Door::State>(" Open "), Door::State::Open);
    EXPECT_EQ(ParseEnum<Right>("write", CaseSensitivity::Insensitive), Right::Write);
    // Parsing accepts any number, so a caller who needs a declared value has to check for it.
    EXPECT_FALSE(IsEnumDefined(ParseEnum<Right>("4")));
    EXPECT_THROW(ParseEnum<Right>("write"), ArgumentError);
    EXPECT_THAT(EnumValues<Door::State>(), testing::ElementsAre(Door::State::Error, Door::State::Open));
}

TEST(TypeName, DropsEveryScope)
{
    EXPECT_EQ(TypeName<Door::State>(), "State");
    EXPECT_EQ((TypeName<Box<std::pair<Door, TimeSpan>>>()), "Box<pair<Door, TimeSpan> >");
}

TEST(NumberText, WritesWithTheRightPrecision)
{
    // Doubles show 15 significant digits and floats 7, so 999999999999999 stays plain while 1e15
    // gets an exponent. FixedText rounds halves away from zero as the decimal reads, and drops the
    // minus from a result of zero. INT64_MIN is included because its positive counterpart does not
    // fit the type.
    const std::pair<std::string, const char*> cases[] = {
        {NumberText(0.1 + 0.2), "0.3"},
        {NumberText(100.0), "100"},
        {NumberText(-0.0), "0"},
        {NumberText(0.0001), "0.0001"},
        {NumberText(999999999999999.0), "999999999999999"},
        {NumberText(1e15), "1E+15"},
        {NumberText(-1.5e-300), "-1.5E-300"},
        {NumberText(-HUGE_VAL), "-Infinity"},
        {NumberText(-6.0206f), "-6.0206"},
        {NumberText(1e-5f), "1E-05"},
        {NumberText(16777216.0f), "1.677722E+07"},
        {RoundTripText(0.1 + 0.2), "0.30000000000000004"},
        {RoundTripText(16777216.0f), "16777216"},
        {FixedText(2.5, 0), "3"},
        {FixedText(99.995, 2), "100.00"},
        {FixedText(0.005, 2), "0.01"},
        {FixedText(0.0009, 2), "0.00"},
        {FixedText(-0.04, 1), "0.0"},
        {GroupedText(-123456, " "), "-123 456"},
        {GroupedText(INT64_MIN), "-9,223,372,036,854,775,808"},
        {FormatNumber(-1234.5, "#,##0.0#"), "-1,234.5"},
        {FormatNumber(7, "D3"), "007"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(NumberText, ParsesOnlyWholeNumbersInRange)
{
    EXPECT_EQ(ParseNumber<int>(" +42\n"), 42);
    EXPECT_EQ(ParseNumber<float>("1E-05"), 1e-5f);
    // The last text is one more than the largest 32-bit int: overflow gives no value rather than a
    // wrapped one.
    for (const char* text : {"", "+", "+-1", "1.0", "12a", "1 2", "2147483648"})
        EXPECT_EQ(TryParseNumber<int>(text), std::nullopt) << text;
    EXPECT_THROW(ParseNumber<double>("1,5"), FormatError);
    EXPECT_EQ(TryParseBool("False "), false);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

} // namespace
} // namespace orbisk::test
