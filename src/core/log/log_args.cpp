/*
 * Cuts a message at its first colon, then the part before it at the underscores, where the first
 * piece gives the level, the last the code and the middle one of three the tag.
 */
#include "core/log/log_args.h"

#include "core/log/debugger.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {
namespace {

int LevelOf(std::string_view letter)
{
    using Level = Debugger::LevelType;
    constexpr std::pair<std::string_view, int> LEVELS[] = {
        {"l", Level::Log}, {"w", Level::Warning}, {"e", Level::Error}, {"x", Level::Exception}};
    for (const auto& [name, level] : LEVELS) {
        if (name == letter)
            return level;
    }
    // "d" is not in the table and lands here together with unknown letters.
    return Level::DeepLog;
}

} // namespace

LogArgs::LogArgs(std::string_view logMessage, std::vector<std::string> parameters)
    : Raw(logMessage), Parameters(std::move(parameters))
{
    if (const auto colon = logMessage.find(':'); colon != std::string_view::npos) {
        TechPart = logMessage.substr(0, colon);
        Details = Trim(logMessage.substr(colon + 1));
    }

    // Without a colon TechPart is empty, and so is this list.
    const auto pieces = Split(TechPart, '_', SplitOptions::RemoveEmpty);
    if (!pieces.empty())
        Level = LevelOf(pieces.front());
    // "w_QEL_00009" has three pieces and the tag "QEL"; "w_00000" has two and no tag.
    if (pieces.size() == 3)
        Prefix = pieces[1];
    // A line without a coded part is still heard, with Code -1; the complaint reaches the listeners before it does.
    if (pieces.size() < 2)
        Debugger::AutoLog(fmt::format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "logMessage"));
    else
        Code = TryParseNumber<int>(pieces.back()).value_or(-1);
}

} // namespace orbisk::qel3
