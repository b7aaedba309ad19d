/*
 * Writes a date by cutting a pattern into runs of one repeated character and letting FieldText
 * replace each unquoted run. The ISO form, the log form and the short date differ only in the
 * pattern that they hand to ToString.
 */
#include "platform/time/date_time.h"

#include <fmt/format.h>
#include <unicode/dtptngen.h>

#include <memory>

namespace orbisk {
namespace {

constexpr std::string_view ISO_PATTERN = "yyyy-MM-ddTHH:mm:ss.fffffffK";
constexpr std::string_view SORTABLE_PATTERN = "yyyy-MM-ddTHH:mm:ss";

// The sign comes from the whole span, because for "-00:30" the hours are 0 and carry none.
std::string OffsetText(TimeSpan offset)
{
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string ZoneText(const DateTime& time)
{
    if (time.Kind() == DateTimeKind::Local)
        return OffsetText(time.UtcOffset());
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

/// `field` is a run of one character.
std::string FieldText(const DateTime& time, std::string_view field)
{
    // The length of the run is the least width: March is "3" for M and "03" for MM.
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
    switch (field.front()) {
    case 'y':
        return padded(field.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        return padded(time.Day());
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        // Padded to seven digits before the cut, so that 500,000 ticks give "05" for ff. This cuts
        // and does not round.
        return fmt::format("{:07}", time.Ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, field.size());
    case 't':
        return time.Hour() < 12 ? "AM" : "PM";
    case 'z':
        return OffsetText(time.UtcOffset());
    case 'K':
        return ZoneText(time);
    default:
        return std::string(field);
    }
}

} // namespace

std::string DateTime::ToIsoString() const
{
    return ToString(ISO_PATTERN);
}

std::string DateTime::ToString() const
{
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // These names count only as the whole pattern; within a longer one, "s" is the seconds.
    if (pattern == "o" || pattern == "O")
        pattern = ISO_PATTERN;
    else if (pattern == "s")
        pattern = SORTABLE_PATTERN;

    std::string text;
    bool isQuoted = false;
    while (!pattern.empty()) {
        // If the rest is all one character, the search gives npos and substr takes everything.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        // An odd number of quotes switches the quoting and an even number leaves it as it was. The
        // quotes themselves are not written.
        if (run.front() == '\'')
            isQuoted ^= run.size() % 2 == 1;
        else
            text += isQuoted ? std::string(run) : FieldText(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::string DateTime::ToShortDateString(std::string_view locale) const
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(
        locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str()), status));
    if (U_FAILURE(status))
        return ToString("yyyy-MM-dd");
    // ICU's letters for a numeric date are ours too.
    std::string pattern;
    // The locale decides the order and the separators. A pattern of "d.M.yyyy" writes 2024-03-09
    // as "9.3.2024".
    generator->getBestPattern(u"yyyyMd", status).toUTF8String(pattern);
    return ToString(pattern);
}

} // namespace orbisk
