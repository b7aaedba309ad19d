/*
 * Sends log lines to the LogSink of the runtime scope, or to standard error when none is found.
 * The other logging functions all end in WriteLog.
 */
#include "platform/log.h"

#include "platform/runtime/runtime.h"

#include <cstdio>
#include <fmt/format.h>

namespace orbisk {
namespace {

std::string_view Label(LogSeverity severity)
{
    // Indexed by the value of LogSeverity, so the order must match the enumerators.
    constexpr std::string_view LABELS[] = {"info", "warning", "error", "exception"};
    return LABELS[static_cast<int>(severity)];
}

} // namespace

void WriteLog(LogSeverity severity, std::string_view text)
{
    if (const auto sink = Runtime::Find<LogSink>()) {
        sink->Write(severity, text);
        return;
    }
    // One write per line keeps the lines of different threads apart.
    const std::string line = fmt::format("[{}] {}\n", Label(severity), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogInfo(std::string_view text)
{
    WriteLog(LogSeverity::Info, text);
}

void LogWarning(std::string_view text)
{
    WriteLog(LogSeverity::Warning, text);
}

void LogError(std::string_view text)
{
    WriteLog(LogSeverity::Error, text);
}

void LogCurrentException(std::string_view context)
{
    try {
        // Rethrowing is how the current exception gets a type to match on. With no exception being
        // handled, this would end the program through std::terminate.
        throw;
    } catch (const std::exception& error) {
        WriteLog(LogSeverity::Exception, fmt::format("{}: {}", context, error.what()));
    } catch (...) {
        WriteLog(LogSeverity::Exception, fmt::format("{}: unknown exception", context));
    }
}

} // namespace orbisk
