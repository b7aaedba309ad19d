/*
 * Builds the maintenance notices as paragraphs with a blank line between them, the end time being
 * start plus duration.
 */
#include "hub/shell/server/maintenance_text.h"

namespace orbisk {
namespace {

constexpr std::string_view NEW_LINE = "\r\n";
constexpr std::string_view BLANK_LINE = "\r\n\r\n";

std::string Join(std::initializer_list<std::string_view> paragraphs)
{
    std::string text;
    for (const std::string_view paragraph : paragraphs) {
        // No separator precedes the first text, but an empty last paragraph still gets one: "A"
        // and "" give "A" followed by a blank line.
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
    // The search resumes behind the inserted break. In "a<br>b" the match is at 1 and the next
    // search starts at 3. Only the exact spelling "<br>" matches.
    for (std::size_t at = text.find(BREAK); at != std::string::npos; at = text.find(BREAK, at + NEW_LINE.size()))
        text.replace(at, BREAK.size(), NEW_LINE);
    return text;
}

std::string MaintenanceText::Scheduled(const std::string& header, const std::string& expectedTime, DateTime start,
                                       TimeSpan duration, const std::string& description)
{
    // Join takes views of these temporary strings, which live until the call has returned its own
    // copy.
    return Join({header, LocalDate(start), expectedTime, LocalDate(start + duration), Description(description)});
}

std::string MaintenanceText::InProgress(const std::string& header, const std::string& expectedTime, DateTime start,
                                        TimeSpan duration, const std::string& description)
{
    return Join({header, expectedTime, LocalDate(start + duration), Description(description)});
}

} // namespace orbisk
