/*
 * Collects log lines under a mutex, so that threads may write while a test reads. An exception
 * goes into two lists, and TakeExceptions empties just the second, so Lines and Text still show it
 * afterwards.
 */
#include "support/recorded_log.h"

#include <utility>

namespace orbisk::test {

void RecordedLog::Write(LogSeverity severity, std::string_view text)
{
    const std::scoped_lock lock(m_mutex);
    m_lines.emplace_back(severity, text);
    if (severity == LogSeverity::Exception)
        m_untakenExceptions.emplace_back(text);
}

bool RecordedLog::Contains(std::string_view fragment) const
{
    // Takes no lock itself, because Text does and a std::mutex must not be locked twice by one
    // thread.
    return Text().find(fragment) != std::string::npos;
}

std::vector<std::string> RecordedLog::Lines(LogSeverity severity) const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineSeverity, text] : m_lines) {
        if (lineSeverity == severity)
            lines.push_back(text);
    }
    return lines;
}

std::string RecordedLog::Text() const
{
    const std::scoped_lock lock(m_mutex);
    std::string all;
    for (const auto& line : m_lines)
        all.append(line.second).push_back('\n');
    return all;
}

std::vector<std::string> RecordedLog::TakeExceptions()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_untakenExceptions, {});
}

} // namespace orbisk::test
