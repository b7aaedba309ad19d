/*
 * Takes each message to the listeners first and then to the output. The message functions all end
 * in Report, which raises onLog, applies the level and runs Output on the main thread. The level
 * comes from the function called, while LogArgs reads its own from the text: Warning("e_00000:
 * error") is written as a warning, but its listeners see Error.
 */
#include "core/log/debugger.h"

#include "core/log/qel_exception.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"

#include <atomic>

namespace orbisk::qel3 {
namespace {

using LevelType = Debugger::LevelType;

// The level is atomic because Report reads it on whichever thread logs, while another may be in
// SetLevel.
struct LoggerState {
    std::atomic<int> level = LevelType::Log;
    Event<const LogArgs&> onLog;
};

/// Destructors log too, so a scope that is closing or closed is not asked to create anything.
std::shared_ptr<LoggerState> FindState()
{
    return KilnMainThreadDispatcher::WasDestroyed() ? Runtime::Find<LoggerState>() : Runtime::GetShared<LoggerState>();
}

void Output(int level, const std::string& text, const std::exception_ptr& inner)
{
    switch (level) {
    case LevelType::Exception:
        throw QELException(text, inner);
    case LevelType::Error:
        return LogError(text);
    case LevelType::Warning:
        return LogWarning(text);
    default:
        return LogInfo(text);
    }
}

void Report(int level, std::string_view message, const Debugger::Parameters& parameters,
            const std::exception_ptr& inner = nullptr)
{
    // Stands ahead of the level test, so listeners also hear what is not written. LogArgs is built
    // only if somebody listens, and building it may itself log an error.
    if (const auto state = FindState(); state && level != LevelType::DeepLog && !state->onLog.IsEmpty())
        state->onLog.Raise(LogArgs(message, parameters));
    // With the level at Warning (20), a Log (10) stops here and a Warning passes. Disabled (50)
    // stops exceptions (40) too, so nothing is thrown.
    if (Debugger::Level() > level)
        return;

    // Owns a copy of the text, since the caller's view may be gone when the queue runs this.
    auto output = [level, text = std::string(message), inner] { Output(level, text, inner); };
    if (KilnMainThreadDispatcher::WasDestroyed())
        LogError(fmt::format(Debugging::E_QEL_00008_OBJECT_WAS_DESTROYED__0_DETAILS, "KilnMainThreadDispatcher"));
    else if (KilnMainThreadDispatcher::IsMainThread())
        output();
    else
        KilnMainThreadDispatcher::Enqueue(Callback<>::Unowned(std::move(output)));
}

std::string MessageOf(const std::exception_ptr& exception)
{
    try {
        // Rethrowing a null pointer is undefined, so null falls through to the general text.
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        // Nothing more is known of it than that it was thrown.
    }
    return std::string(Debugging::X_00000_GENERAL);
}

} // namespace

int Debugger::Level()
{
    const auto state = FindState();
    // Without a state the initial level holds.
    return state ? state->level.load() : int{LevelType::Log};
}

void Debugger::SetLevel(int level)
{
    Runtime::Get<LoggerState>().level = level;
}

Event<const LogArgs&>& Debugger::OnLog()
{
    return Runtime::Get<LoggerState>().onLog;
}

void Debugger::DeepLog(std::string_view message)
{
    Report(LevelType::DeepLog, message, {});
}

void Debugger::Log(std::string_view message, const Parameters& parameters)
{
    Report(LevelType::Log, message, parameters);
}

void Debugger::Warning(std::string_view message, const Parameters& parameters)
{
    Report(LevelType::Warning, message, parameters);
}

void Debugger::Error(std::string_view message, const Parameters& parameters)
{
    Report(LevelType::Error, message, parameters);
}

void Debugger::Exception(std::string_view message, const Parameters& parameters)
{
    Report(LevelType::Exception, message, parameters);
}

void Debugger::Exception(const std::exception_ptr& exception, const Parameters& parameters)
{
    Report(LevelType::Exception, MessageOf(exception), parameters, exception);
}

void Debugger::AutoLog(std::string_view message, const Parameters& parameters)
{
    // Calling front() on an empty view is undefined, so an empty message takes the default branch.
    // Only the first letter counts: "done" goes out as a deep log, without its parameters.
    switch (message.empty() ? '\0' : message.front()) {
    case 'd':
        return DeepLog(message);
    case 'l':
        return Log(message, parameters);
    case 'w':
        return Warning(message, parameters);
    case 'e':
        return Error(message, parameters);
    case 'x':
        return Exception(message, parameters);
    default:
        return Log(fmt::format("Unknown CodePrefix: {}", message), parameters);
    }
}

} // namespace orbisk::qel3
