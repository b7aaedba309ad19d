#pragma once

#include "core/log/debugging.h"
#include "core/log/log_args.h"
#include "platform/runtime/event.h"

#include <exception>

#include <fmt/format.h>

namespace orbisk::qel3 {

/// The coded logger. It never formats; callers do:
///
///     Debugger::AutoLog(fmt::format(Debugging::E_QEL_00017_GAMES_DATA_CORRUPTED__0_DETAILS, name));
///
/// Any thread may log. Listeners hear a message at once, on that thread, whatever the level. If the level lets it
/// through, it is then written on the main thread, or, for the exception level, thrown there as a QELException.
/// So an "x" message throws to its caller only sometimes: the code after it has to be valid too.
class Debugger {
public:
    struct LevelType {
        enum : int { DeepLog = 0, Log = 10, Warning = 20, Error = 30, Exception = 40, Disabled = 50 };
    };

    /// Handed to the listeners unchanged.
    using Parameters = std::vector<std::string>;

    /// The lowest level that is output; LevelType::Log at first.
    static int Level();
    static void SetLevel(int level);

    /// Every message except the deep ones.
    static Event<const LogArgs&>& OnLog();

    static void DeepLog(std::string_view message);
    static void Log(std::string_view message, const Parameters& parameters = {});
    static void Warning(std::string_view message, const Parameters& parameters = {});
    static void Error(std::string_view message, const Parameters& parameters = {});
    static void Exception(std::string_view message, const Parameters& parameters = {});
    /// In a catch block: `Debugger::Exception(std::current_exception());`
    static void Exception(const std::exception_ptr& exception, const Parameters& parameters = {});

    /// Takes the level from the message's first letter: d, l, w, e or x.
    static void AutoLog(std::string_view message, const Parameters& parameters = {});

    /// Reserved: the application keeps no log file, so the message goes nowhere.
    static void WriteLogToFile(std::string_view /*message*/, int /*level*/) {}
};

} // namespace orbisk::qel3
