/*
 * Takes absolute addresses apart into escaped pieces, puts them together again, and encodes and
 * decodes the text that goes into them. Both ways of parsing go through Read, which needs the
 * scheme first, since the default port and the need for a host depend on it. Resolve edits a copy,
 * writes it out and parses the result, so links get the same normalisation as any other address.
 * The escaping functions share one routine and differ in the characters they let through and in
 * how they treat an existing %XX.
 */
#include "platform/identity/uri.h"

#include "platform/crypto/bytes.h"
#include "platform/errors.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbisk {
namespace {

constexpr std::string_view UNRESERVED = "-._~";
/// With the unreserved characters, all that may stand in a path, a query or a fragment.
constexpr std::string_view ALLOWED_IN_ADDRESS = "-._~!$&'()*+,;=:@/?[]";

bool IsAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsAlphanumericOr(char character, std::string_view others)
{
    return IsAsciiLetter(character) || (character >= '0' && character <= '9') || others.find(character) != others.npos;
}

/// The byte that `text` starts with, if it starts with %XX.
std::optional<char> LeadingEscape(std::string_view text)
{
    // A cut-off escape such as "%4" at the end of the text does not count.
    if (text.size() < 3 || text.front() != '%')
        return std::nullopt;
    const auto bytes = TryFromHex(text.substr(1, 2));
    return bytes ? std::optional<char>(bytes->front()) : std::nullopt;
}

enum class ExistingEscapes { Encode, Keep };

// With Keep, a valid escape passes unchanged and a stray percent sign is encoded: "%41 %zz"
// becomes "%41%20%25zz". With Encode, every percent sign is escaped, so "%41" becomes "%2541".
std::string Escape(std::string_view text, std::string_view allowed, ExistingEscapes escapes)
{
    std::string escaped;
    for (; !text.empty(); text.remove_prefix(1)) {
        // Only the percent sign is let through here; its two hex digits pass as alphanumerics in
        // the next rounds.
        if (IsAlphanumericOr(text.front(), allowed) || (escapes == ExistingEscapes::Keep && LeadingEscape(text)))
            escaped += text.front();
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(text.front()));
    }
    return escaped;
}

std::string MakeWireSafe(std::string_view text)
{
    return Escape(text, ALLOWED_IN_ADDRESS, ExistingEscapes::Keep);
}

/// Cuts `mark` and all that follows off `text`, and returns what followed.
std::optional<std::string> CutTail(std::string_view& text, char mark)
{
    const std::size_t position = text.find(mark);
    if (position == text.npos)
        return std::nullopt;
    // A mark with nothing after it gives an empty string, not nullopt, so ToString can write a
    // bare "?" or "#" back.
    std::string tail = MakeWireSafe(text.substr(position + 1));
    text = text.substr(0, position);
    return tail;
}

/// Empty if `text` is relative.
std::string_view SchemeOf(std::string_view text)
{
    const auto end = std::ranges::find_if_not(text, [](char character) { return IsAlphanumericOr(character, "+-."); });
    // The end test guards both the dereference and front() on empty text. In "a/b:c" the scan
    // stops at the slash, so the text is relative.
    if (end == text.end() || *end != ':' || !IsAsciiLetter(text.front()))
        return {};
    return {text.begin(), end};
}

// Read also uses the sign of the result: a scheme with a positive default port must have a host.
int DefaultPort(std::string_view scheme)
{
    if (scheme == "http")
        return 80;
    return scheme == "https" ? 443 : -1;
}

// Expects lower case, as the bracketed form lists only a to f. In "[::1]" the first other
// character must be the closing bracket, at index 4. An empty host passes here; Read refuses it
// for http and https.
bool IsValidHost(std::string_view host)
{
    if (host.starts_with('[') && host.ends_with(']'))
        return host.size() > 2 && host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1;
    return std::ranges::all_of(host, [](char character) {
        return IsAlphanumericOr(character, UNRESERVED) || static_cast<unsigned char>(character) >= 0x80;
    });
}

/// `path` is empty or starts with a slash.
std::string WithoutDotSegments(std::string_view path)
{
    // "/a/b/../c" becomes "/a/c". A final dot segment leaves an empty one, which keeps the
    // trailing slash: "/a/b/.." becomes "/a/". A ".." with nothing left to remove is dropped.
    const std::vector<std::string> segments = Split(path.substr(path.empty() ? 0 : 1), '/');
    std::vector<std::string_view> kept;
    for (const std::string& segment : segments) {
        if (segment == ".." && !kept.empty())
            kept.pop_back();
        if (segment != "." && segment != "..")
            kept.push_back(segment);
        else if (&segment == &segments.back())
            kept.emplace_back();
    }
    return '/' + Join(kept, "/");
}

} // namespace

Uri::Uri(std::string_view text)
{
    // The query stays out of the message, as it may hold a token.
    if (!Read(Trim(text)))
        throw FormatError("Invalid URI: " + std::string(text.substr(0, text.find_first_of("?#"))));
}

std::optional<Uri> Uri::TryParse(std::string_view text)
{
    Uri uri;
    if (!uri.Read(Trim(text)))
        return std::nullopt;
    return uri;
}

bool Uri::Read(std::string_view text)
{
    m_scheme = ToLower(SchemeOf(text));
    if (m_scheme.empty())
        return false;
    // Lower-casing ASCII keeps the length, so the stored scheme also measures the original one;
    // the 1 is for the colon.
    text.remove_prefix(m_scheme.size() + 1);
    // The fragment must go first, because a "?" after the "#" belongs to it.
    m_fragment = CutTail(text, '#');
    m_query = CutTail(text, '?');

    m_hasAuthority = text.starts_with("//");
    if (m_hasAuthority) {
        // Without a slash, find gives npos and min turns that into the end of the text; the empty
        // path then becomes "/".
        const std::size_t pathStart = std::min(text.size(), text.find('/', 2));
        if (!ReadAuthority(text.substr(2, pathStart - 2)))
            return false;
        m_path = MakeWireSafe(WithoutDotSegments(text.substr(pathStart)));
    } else {
        m_path = MakeWireSafe(text);
    }
    const bool needsHost = DefaultPort(m_scheme) > 0;
    return !needsHost || !m_host.empty();
}

bool Uri::ReadAuthority(std::string_view authority)
{
    // The last @ ends the user info, and any earlier one is encoded: "a@b@host" gives "a%40b" and
    // "host".
    if (const std::size_t at = authority.rfind('@'); at != authority.npos) {
        m_userInfo = Escape(authority.substr(0, at), "-._~!$&'()*+,;=:", ExistingEscapes::Keep);
        authority.remove_prefix(at + 1);
    }
    // An authority that ends with "]" has no port, as its last colon is part of the IPv6 address.
    // "[::1]:8080" still splits at the right colon.
    if (const std::size_t colon = authority.rfind(':'); colon != authority.npos && !authority.ends_with(']')) {
        // A colon without digits, as in "host:", counts as no port.
        if (const std::string_view digits = authority.substr(colon + 1); !digits.empty()) {
            const auto port = TryParseNumber<std::uint16_t>(digits);
            if (!port)
                return false;
            if (*port != DefaultPort(m_scheme))
                m_port = *port;
        }
        authority = authority.substr(0, colon);
    }
    m_host = ToLower(authority);
    return IsValidHost(m_host);
}

Uri Uri::Resolve(std::string_view reference) const
{
    const std::string link = Trim(reference);
    if (!SchemeOf(link).empty())
        return Uri(link);
    if (link.starts_with("//"))
        return Uri(m_scheme + ':' + link);

    Uri base = *this;
    base.m_fragment.reset();
    if (link.empty() || link.starts_with('#'))
        return Uri(base.ToString() + link);
    base.m_query.reset();
    if (link.starts_with('/'))
        base.m_path.clear();
    else if (!link.starts_with('?'))
        base.m_path.erase(m_path.rfind('/') + 1);
    // Parsing again resolves the dots: "../d" against "/a/b" gives "/a/../d" and then "/d".
    return Uri(base.ToString() + link);
}

Uri Uri::WithQuery(std::string_view query) const
{
    Uri uri = *this;
    // An empty query removes the "?" as well. A "#" is encoded as %23, so it cannot start a
    // fragment.
    uri.m_query = query.empty() ? std::nullopt : std::optional(MakeWireSafe(query));
    return uri;
}

int Uri::Port() const
{
    return m_port.value_or(DefaultPort(m_scheme));
}

std::string Uri::Authority() const
{
    std::string authority;
    AppendAuthority(authority);
    return authority;
}

// Leaves the user info out; ToString writes that itself before calling this.
void Uri::AppendAuthority(std::string& text) const
{
    text += m_host;
    if (m_port) {
        text += ':';
        text += std::to_string(*m_port);
    }
}

std::string Uri::Origin() const
{
    return m_scheme + "://" + Authority();
}

std::string Uri::PathAndQuery() const
{
    return m_query ? m_path + '?' + *m_query : m_path;
}

std::string Uri::ToString() const
{
    if (IsEmpty())
        return {};
    // Built in one buffer: every request writes its address out at least twice.
    std::string text;
    // The extra one is for the "?" or "#". The 16 below covers the other separators and a port of
    // up to five digits.
    const auto sizeOf = [](const std::optional<std::string>& part) { return part ? part->size() + 1 : 0; };
    text.reserve(m_scheme.size() + m_userInfo.size() + m_host.size() + m_path.size() + sizeOf(m_query) +
                 sizeOf(m_fragment) + 16);
    text += m_scheme;
    text += ':';
    if (m_hasAuthority) {
        text += "//";
        if (!m_userInfo.empty()) {
            text += m_userInfo;
            text += '@';
        }
        AppendAuthority(text);
    }
    text += m_path;
    if (m_query) {
        text += '?';
        text += *m_query;
    }
    if (m_fragment) {
        text += '#';
        text += *m_fragment;
    }
    return text;
}

std::string EscapeQueryValue(std::string_view text)
{
    return Escape(text, UNRESERVED, ExistingEscapes::Encode);
}

std::string EscapePathSegment(std::string_view text)
{
    // Read compares only literal dots, so "%2E%2E" is not resolved as a parent segment.
    return text == "." || text == ".." ? Replace(text, ".", "%2E") : EscapeQueryValue(text);
}

std::string EscapeFormValue(std::string_view text)
{
    // A real plus is already %2B by now, so each "+" in the result stands for a space.
    return Replace(EscapeQueryValue(text), "%20", "+");
}

std::string UnescapeUrl(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        plain += escaped.value_or(text.front());
        // Decoded output is not scanned again: "%2541" gives "%41".
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

std::string EncodeForm(const UrlFields& fields)
{
    return Join(fields, "&",
                [](const auto& field) { return EscapeFormValue(field.first) + '=' + EscapeFormValue(field.second); });
}

UrlFields DecodeForm(std::string_view text)
{
    UrlFields fields;
    // The order matters: plus signs turn into spaces before decoding, so that %2B stays a plus,
    // and fields are split before decoding, so that %26 stays inside its value.
    for (const std::string& field : Split(Replace(text, "+", " "), '&', SplitOptions::RemoveEmpty)) {
        // Only the first "=" separates: "a=b=c" gives "a" and "b=c". Without one, the whole field
        // is the name.
        const std::size_t equals = field.find('=');
        fields.emplace_back(UnescapeUrl(field.substr(0, equals)),
                            equals == field.npos ? "" : UnescapeUrl(field.substr(equals + 1)));
    }
    return fields;
}

} // namespace orbisk
