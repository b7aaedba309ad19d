/*
 * Finds the translation of a coded message by its technical part and fills in the parameters that
 * came with it.
 */
#include "core/log/logs_localization.h"

#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

AbstractLogsLocalization& AbstractLogsLocalization::Instance()
{
    const auto provided = Runtime::Find<AbstractLogsLocalization>();
    return provided ? *provided : Runtime::Get<DefaultLogsLocalization>();
}

std::string AbstractLogsLocalization::operator[](const LogArgs& log) const
{
    ILogTexts& texts = Runtime::Get<ILogTexts>();
    const std::string text = texts.GetLocalizedString(GetDatabaseName(), log.TechPart, texts.LanguageCode());
    const std::vector<FormatArgument> arguments(log.Parameters.begin(), log.Parameters.end());
    // Without parameters the text returns as stored, with its placeholders unfilled and its braces
    // untouched.
    return arguments.empty() ? text : FormatList(text, arguments);
}

} // namespace orbisk::qel3
