/*
 * Checks that GUID text is accepted with or without braces and hyphens, and that generated GUIDs
 * are random ones of version 4.
 */
#include "platform/errors.h"
#include "platform/identity/guid.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

TEST(Guid, ReadsEachFormAndWritesLowerCase)
{
    for (const char* text : {"00112233445566778899AABBCCDDEEFF", " {00112233-4455-6677-8899-aabbccddeeff}"})
        EXPECT_EQ(Guid::Parse(text).ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The fourth text has all 32 digits, but its first hyphen comes one place early.
    for (const char* text :
         {"", "{", "0011", "0011223-34455-6677-8899-aabbccddeeff", "g0112233445566778899aabbccddeeff"})
        EXPECT_THROW(Guid::Parse(text), FormatError) << text;
}

TEST(Guid, NewOnesAreRandomVersionFour)
{
    // Twelve digits precede the version digit 4; the variant digit, whose top bits are 10, can
    // only be 8, 9, a or b.
    EXPECT_THAT(Guid::NewGuid().ToCompactString(), testing::MatchesRegex("[0-9a-f]{12}4...[89ab].{15}"));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

} // namespace
} // namespace orbisk::test
