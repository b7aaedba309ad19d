/*
 * Checks text helpers that keep UTF-8 strings but count positions in UTF-16 units, along with
 * case, sorting, splitting and regular expressions. Many inputs are Ukrainian words or emoji,
 * where bytes, units and characters differ in number, so a helper that works on single bytes fails
 * here.
 */
#include "platform/errors.h"
#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(Unicode, CountsInUtf16Units)
{
    // One unit each for the two letters and two for the emoji; in UTF-8 it would be seven bytes.
    EXPECT_EQ(Utf16Length("aї😀"), 4u);
    // A broken byte, or half of a surrogate pair, becomes the replacement character.
    EXPECT_EQ(ToUtf16("ї😀\xFF"), u"ї😀\uFFFD");
    EXPECT_EQ(ToUtf8(u"ї😀\xD800"), "ї😀\uFFFD");
    EXPECT_EQ(Utf16IndexOf("ї😀x", "x"), 3u);
    EXPECT_EQ(Utf16Substring("aї😀b", 1, 3), "ї😀");
    EXPECT_EQ(Utf16Substring("aї😀b", 4), "b");
    EXPECT_EQ(Utf16Substring("a", 5, 1), "");
    EXPECT_FALSE(IsValidUtf8("\xD1"));
}

TEST(Unicode, SlicesNeverCutAPairAndAddUpToTheText)
{
    const std::string text = "😀a😀😀їb😀";
    for (std::size_t size = 1; size <= 4; ++size) {
        std::string joined;
        // `start` moves by a fixed number of units and so may land inside a pair. Each emoji must
        // still come out in exactly one slice, or the joined text would lose or repeat it.
        for (std::size_t start = 0; start < Utf16Length(text); start += size) {
            const std::string slice = Utf16Substring(text, start, size);
            EXPECT_TRUE(IsValidUtf8(slice));
            joined += slice;
        }
        EXPECT_EQ(joined, text) << size;
    }
}

TEST(Unicode, KnowsCaseAndDictionaryOrder)
{
    EXPECT_EQ(ToLower("ҐАНОК I"), "ґанок i");
    EXPECT_EQ(ToLower("HTTPS://School.EXAMPLE:8443/A_Z"), "https://school.example:8443/a_z");
    EXPECT_EQ(ToUpper("їжак"), "ЇЖАК");
    EXPECT_TRUE(EqualsIgnoreCase("Київ", "КИЇВ"));
    EXPECT_FALSE(EqualsIgnoreCase("Київ", "КИІВ"));
    // By character codes "B" would come before "a", and ґ after д; collation follows the
    // language's alphabet instead.
    EXPECT_LT(Collate("apple", "Banana"), 0);
    EXPECT_LT(Collate("ґанок", "дім", "uk"), 0);
    EXPECT_GT(Collate("ä", "z", "sv"), 0);
}

TEST(Strings, SplitTrimAndReplace)
{
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(SplitAny(" a;;b", "; ", SplitOptions::RemoveEmpty), ElementsAre("a", "b"));
    EXPECT_EQ(Join(Split("::a", "::"), "+"), "+a");
    EXPECT_EQ(Trim("\u00A0\t ї ї\u2003\n"), "ї ї");
    EXPECT_EQ(Trim(" \va b\f\r\n"), "a b");
    EXPECT_EQ(TrimEnd("\xE2\x80x"), "\xE2\x80x");
    // The no-break space takes two bytes, and both must go.
    EXPECT_EQ(TrimEnd("x\xC2\xA0"), "x");
    EXPECT_EQ(Trim("//", "/"), "");
    EXPECT_TRUE(IsBlank(" \u00A0"));
    // The search goes on after the inserted text: the first two letters become "aaa" and the third
    // is left, which makes four.
    EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
    // An empty search text changes nothing.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Pattern, MatchesUnicodeClassesAndGroups)
{
    const Pattern word(R"((\p{Lu})(\p{Ll}+)(!)?)");
    EXPECT_TRUE(word.MatchesWhole("Їжак"));
    // The end of the pattern must be the very end of the text, even before a final line break.
    EXPECT_FALSE(word.MatchesWhole("Їжак\n"));
    EXPECT_TRUE(word.IsFoundIn("1 Їжак"));
    // The optional third group took no part in the first match and is reported as empty text.
    EXPECT_THAT(word.FindAll("Аб, Cd!"),
                ElementsAre(ElementsAre("Аб", "А", "б", ""), ElementsAre("Cd!", "C", "d", "!")));
    EXPECT_EQ(word.Replace("Аб Cd", "$2$1"), "бА dC");
    EXPECT_TRUE(Pattern("ї", CaseSensitivity::Insensitive).MatchesWhole("Ї"));
    EXPECT_THROW(Pattern("("), ArgumentError);
}

TEST(Pattern, GivesUpOnEndlessBacktracking)
{
    // Eighty letters can be divided among the nested repeats in 2^79 ways, so trying them all
    // would never end. The answer has to be no match, not an exception.
    EXPECT_FALSE(Pattern("(a+)+b").MatchesWhole(std::string(80, 'a')));
}

} // namespace
} // namespace orbisk::test
