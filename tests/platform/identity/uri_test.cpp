/*
 * Checks the normal form that a URI takes on parsing, how links resolve against a base, and how
 * escaping keeps text inside its path segment or form field.
 */
#include "platform/errors.h"
#include "platform/identity/uri.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

TEST(Uri, IsMadeReadyForTheWire)
{
    // A percent sign without two hex digits after it becomes %25, while a complete escape such as
    // %22 stays. Dot segments stop at the root: /a/./b/../../../c//d/.. loses b, a and d but keeps
    // the empty segment, giving /c//.
    const std::pair<const char*, const char*> cases[] = {
        {" HTTPS://School.Example:443", "https://school.example/"},
        {"http://h:8080/a b/ї?q=%22x%22&r=(1|2)#top", "http://h:8080/a%20b/%D1%97?q=%22x%22&r=(1%7C2)#top"},
        {"http://h/{id}/100%/%zz", "http://h/%7Bid%7D/100%25/%25zz"},
        {"http://h/a\r\nX: y", "http://h/a%0D%0AX:%20y"},
        {"http://h/a/./b/../../../c//d/..", "http://h/c//"},
        {"http://me:pw@[::1]:81?x=/../", "http://me:pw@[::1]:81/?x=/../"},
        {"file:///tmp/a b", "file:///tmp/a%20b"},
        {"mailto:a@b.c", "mailto:a@b.c"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Uri(text).ToString(), expected);
        // Normalizing twice must change nothing, so %20 must not turn into %2520.
        EXPECT_EQ(Uri(expected).ToString(), expected);
    }
    for (const char* text : {"", "/path", "host/path", "http://", "http:path", "http://a b/", "http://h:65536/"})
        EXPECT_THROW(Uri{text}, FormatError) << text;

    // What stands before the @ is user information, not the host. The port comes from the scheme.
    const Uri disguised("https://trusted.example@other.example/");
    EXPECT_EQ(disguised.Origin(), "https://other.example");
    EXPECT_EQ(disguised.Port(), 443);
}

TEST(Uri, ResolvesLinks)
{
    const Uri base("http://a/b/c/d?q#f");
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},    {"../g?y", "http://a/b/g?y"}, {"/g", "http://a/g"},         {"//g", "http://g/"},
        {"?y", "http://a/b/c/d?y"}, {"#s", "http://a/b/c/d?q#s"}, {"https://x/", "https://x/"},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(base.Resolve(link).ToString(), expected);
}

TEST(Uri, EscapedTextCannotChangeTheAddress)
{
    // The dots are escaped too, as a bare ".." would remove the segment before it.
    EXPECT_EQ(Uri("http://h/a/" + EscapePathSegment("..") + "/" + EscapePathSegment("b/?#%41")).Path(),
              "/a/%2E%2E/b%2F%3F%23%2541");

    const UrlFields fields{{"a", "1 +&=ї"}, {"a", ""}, {"b c", "%20"}};
    EXPECT_EQ(EncodeForm(fields), "a=1+%2B%26%3D%D1%97&a=&b+c=%2520");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    // Unlike form decoding, this leaves a plus sign alone, and incomplete escapes pass through
    // unchanged.
    EXPECT_EQ(UnescapeUrl("a+%zz%4"), "a+%zz%4");
}

} // namespace
} // namespace orbisk::test
