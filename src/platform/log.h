#pragma once

#include <string_view>
#include <utility>

namespace orbisk {

/// `Exception` is an error that was thrown and that nobody handled.
enum class LogSeverity { Info, Warning, Error, Exception };

/// Where the log goes. Provide one in the runtime scope to replace standard error. Called on any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogSeverity severity, std::string_view text) = 0;
};

/// The platform log. Works on any thread, and also while no runtime scope is open.
void WriteLog(LogSeverity severity, std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Logs the exception being handled. Call it from a `catch` block.
void LogCurrentException(std::string_view context);

/// Runs `action` and logs whatever it throws. Returns whether it ended normally.
template <class Action>
bool Guarded(std::string_view context, Action&& action)
{
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        LogCurrentException(context);
        return false;
    }
}

} // namespace orbisk
