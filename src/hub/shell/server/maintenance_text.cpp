#include "hub/shell/server/maintenance_text.h"

#include "core/log/log_args.h"
#include "platform/text/unicode.h"

namespace orbisk {
namespace {

constexpr std::string_view NEW_LINE = "\r\n";
constexpr std::string_view BLANK_LINE = "\r\n\r\n";

std::string Join(std::initializer_list<std::string_view> paragraphs)
{
    std::string text;
    for (const std::string_view paragraph : paragraphs) {
        if (!text.empty())
            text += BLANK_LINE;
        text += paragraph;
    }
    return text;
}

} // namespace

std::string MaintenanceText::LocalDate(DateTime moment)
{
    return moment.ToLocalTime().ToString("dd.MM.yyyy HH:mm");
}

std::string MaintenanceText::Description(std::string text)
{
    constexpr std::string_view BREAK = "<br>";
    for (std::size_t at = text.find(BREAK); at != std::string::npos; at = text.find(BREAK, at + NEW_LINE.size()))
        text.replace(at, BREAK.size(), NEW_LINE);
    return text;
}

std::string MaintenanceText::Scheduled(const std::string& header, const std::string& expectedTime, DateTime start,
                                       TimeSpan duration, const std::string& description)
{
    return Join({header, LocalDate(start), expectedTime, LocalDate(start + duration), Description(description)});
}

std::string MaintenanceText::InProgress(const std::string& header, const std::string& expectedTime, DateTime start,
                                        TimeSpan duration, const std::string& description)
{
    return Join({header, expectedTime, LocalDate(start + duration), Description(description)});
}

std::optional<int> ThrottlingWaitSeconds(const qel3::LogArgs& log)
{
    // The server's own words put the number at this place: "... Details: Request was throttled. Expected available
    // in 30.0 seconds." Counted in UTF-16 units, as the server counts them.
    constexpr std::size_t NUMBER_AT = 89;
    constexpr std::size_t NUMBER_WIDTH = 5;
    if (log.Code != 4 || log.Raw.find("unexpected http response code=429") == std::string::npos)
        return std::nullopt;
    const std::u16string details = ToUtf16(log.Details);
    if (details.size() < NUMBER_AT + NUMBER_WIDTH)
        return std::nullopt;
    const std::u16string piece = details.substr(NUMBER_AT, NUMBER_WIDTH);

    // Only the leading digits count, so that "30 seconds" reads as well as "30.0".
    int seconds = 0;
    std::size_t digits = 0;
    for (; digits < piece.size() && piece[digits] >= u'0' && piece[digits] <= u'9'; ++digits)
        seconds = seconds * 10 + (piece[digits] - u'0');
    if (digits == 0)
        return std::nullopt;
    return seconds;
}

} // namespace orbisk
