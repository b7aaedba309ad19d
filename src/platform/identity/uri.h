#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisk {

/// An absolute address, ready for the wire. Parsing lower-cases the scheme and host, drops a default port, resolves
/// "." and ".." segments, and percent-encodes spaces, control characters, non-ASCII and `"<>\^`{|}`, while it keeps
/// every existing %XX.
class Uri {
public:
    /// The empty address.
    Uri() = default;
    /// Throws FormatError unless `text` is an absolute address.
    explicit Uri(std::string_view text);
    static Uri Parse(std::string_view text) { return Uri(text); }
    static std::optional<Uri> TryParse(std::string_view text);

    /// Where a link in this document leads; `reference` may be relative or absolute.
    Uri Resolve(std::string_view reference) const;
    /// This address with another query, given without its "?".
    Uri WithQuery(std::string_view query) const;

    bool IsEmpty() const { return m_scheme.empty(); }
    const std::string& Scheme() const { return m_scheme; }
    const std::string& Host() const { return m_host; }
    /// The scheme's default if none was given, or -1 if it has none.
    int Port() const;
    /// "host" or "host:port".
    std::string Authority() const;
    /// "scheme://host[:port]".
    std::string Origin() const;
    /// At least "/" if there is a host.
    const std::string& Path() const { return m_path; }
    /// Without the "?".
    std::string Query() const { return m_query.value_or(""); }
    /// Without the "#".
    std::string Fragment() const { return m_fragment.value_or(""); }
    std::string PathAndQuery() const;
    /// The whole address, escaped.
    std::string ToString() const;

    auto operator<=>(const Uri&) const = default;

private:
    bool Read(std::string_view text);
    bool ReadAuthority(std::string_view authority);
    void AppendAuthority(std::string& text) const;

    std::string m_scheme;
    bool m_hasAuthority = false;
    std::string m_userInfo;
    std::string m_host;
    std::optional<int> m_port;
    std::string m_path;
    std::optional<std::string> m_query;
    std::optional<std::string> m_fragment;
};

/// Names and values in order; a name may repeat.
using UrlFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeQueryValue(std::string_view text);
/// The same, and also encodes the dots of "." and "..", so that the result is always one segment.
std::string EscapePathSegment(std::string_view text);
/// As EscapeQueryValue, but a space is "+".
std::string EscapeFormValue(std::string_view text);
/// Decodes each %XX; a malformed one stays.
std::string UnescapeUrl(std::string_view text);

/// "a=1&b=x+y", and back. DecodeForm also reads queries.
std::string EncodeForm(const UrlFields& fields);
UrlFields DecodeForm(std::string_view text);

} // namespace orbisk
