/*
 * Runs regular expressions over UTF-8 text by way of ICU, which works on UTF-16. A Pattern
 * compiles its expression once and shares the result between its copies. Each operation makes a
 * Search of its own, which holds the converted text, the matcher's changing state and one status,
 * so concurrent calls on a Pattern share nothing that changes. Results are converted back to
 * UTF-8.
 */
#include "platform/text/pattern.h"

#include "platform/errors.h"

#include <unicode/regex.h>

namespace orbisk {
namespace {

// In steps of the matching engine, of which one takes roughly a tenth of a millisecond.
constexpr int STEP_LIMIT = 2000;

std::string ToStdString(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// One pass over one text. Once ICU reports a failure, nothing more is found.
class Search {
public:
    // The matcher refers to the compiled pattern and does not copy it, so the pattern must outlive
    // the search.
    Search(const icu::RegexPattern& pattern, std::string_view text)
        : m_text(icu::UnicodeString::fromUTF8(text)), m_matcher(pattern.matcher(m_text, m_status))
    {
        // Must come before the first use: a failed creation gives null.
        if (!m_matcher)
            throw std::bad_alloc();
        m_matcher->setTimeLimit(STEP_LIMIT, m_status);
    }

    // The status is looked at after the call, because a time-out is reported there.
    bool MatchesWhole() { return m_matcher->matches(m_status) && U_SUCCESS(m_status); }
    bool FindNext() { return m_matcher->find(m_status) && U_SUCCESS(m_status); }

    // Call it after FindNext has returned true; without a current match ICU sets an error.
    Pattern::Groups Groups()
    {
        Pattern::Groups groups;
        // Group 0 is the whole match and is not included in groupCount, hence the `<=`.
        for (int index = 0; index <= m_matcher->groupCount(); ++index)
            groups.push_back(ToStdString(m_matcher->group(index, m_status)));
        return groups;
    }

    std::string ReplaceAll(std::string_view replacement)
    {
        const auto replaced = m_matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), m_status);
        // A time-out returns the text unreplaced, while other failures throw.
        if (U_FAILURE(m_status) && m_status != U_REGEX_TIME_OUT)
            throw ArgumentError("Malformed replacement: " + std::string(replacement));
        return ToStdString(U_SUCCESS(m_status) ? replaced : m_text);
    }

private:
    // Shared by all calls on the matcher. ICU functions do nothing when handed a failed status, so
    // the first failure sticks. It is declared first because creating the matcher already writes
    // to it.
    UErrorCode m_status = U_ZERO_ERROR;
    // The matcher keeps a reference to this string, so it must be declared before the matcher and
    // live as long.
    const icu::UnicodeString m_text;
    const std::unique_ptr<icu::RegexMatcher> m_matcher;
};

} // namespace

// Defined here so that the header needs no ICU types.
struct Pattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Pattern::Pattern(std::string_view expression, CaseSensitivity sensitivity)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::uint32_t flags = sensitivity == CaseSensitivity::Insensitive ? UREGEX_CASE_INSENSITIVE : 0;
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(expression), flags, status));
    if (U_FAILURE(status))
        throw ArgumentError("Malformed pattern " + std::string(expression) + ": " + u_errorName(status));
    m_compiled = std::make_shared<const Compiled>(Compiled{std::move(pattern)});
}

bool Pattern::MatchesWhole(std::string_view text) const
{
    return Search(*m_compiled->pattern, text).MatchesWhole();
}

bool Pattern::IsFoundIn(std::string_view text) const
{
    return Search(*m_compiled->pattern, text).FindNext();
}

std::optional<Pattern::Groups> Pattern::Find(std::string_view text) const
{
    Search search(*m_compiled->pattern, text);
    return search.FindNext() ? std::optional(search.Groups()) : std::nullopt;
}

std::vector<Pattern::Groups> Pattern::FindAll(std::string_view text) const
{
    std::vector<Groups> matches;
    // The matcher remembers its place and steps past an empty match by itself. A failure midway
    // ends the loop and keeps the matches found so far.
    for (Search search(*m_compiled->pattern, text); search.FindNext();)
        matches.push_back(search.Groups());
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const
{
    return Search(*m_compiled->pattern, text).ReplaceAll(replacement);
}

} // namespace orbisk
