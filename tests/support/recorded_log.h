#pragma once

#include "platform/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace orbisk::test {

/// Keeps the platform log for a test to inspect.
class RecordedLog final : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view text) override;

    bool Contains(std::string_view fragment) const;
    std::vector<std::string> Lines(LogSeverity severity) const;
    std::string Text() const;

    /// The exceptions logged since the last call. Those that a test does not take make it fail.
    std::vector<std::string> TakeExceptions();

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<LogSeverity, std::string>> m_lines;
    std::vector<std::string> m_untakenExceptions;
};

} // namespace orbisk::test
