/*
 * Expands numbered fields in a pattern, using arguments that are already text. FormatList copies
 * plain stretches, reduces doubled braces to one and hands the inside of each field to FieldText;
 * a field that cannot be resolved ends in a FormatError quoting the whole pattern.
 */
#include "platform/text/format.h"

#include "platform/errors.h"

namespace orbisk {
namespace {

[[noreturn]] void ThrowMalformed(std::string_view pattern)
{
    throw FormatError("The pattern does not fit its arguments: " + std::string(pattern));
}

/// `field` is what stands between the braces.
std::optional<std::string> FieldText(std::string_view field, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = field.find(':');
    const auto index = TryParseNumber<std::size_t>(field.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;
    const FormatArgument& argument = arguments[*index];
    // Only numbers heed what follows the colon: {0:N0} with a string gives the string unchanged.
    if (colon == field.npos || !argument.number)
        return argument.text;
    return FormatNumber(*argument.number, field.substr(colon + 1));
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    std::string_view rest = pattern;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Tested before fields, so "{{0}}" comes out as "{0}" and takes no argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // Zero means a lone closing brace, npos an opening one that is never closed.
        if (close == 0 || close == rest.npos)
            ThrowMalformed(pattern);
        const auto field = FieldText(rest.substr(1, close - 1), arguments);
        if (!field)
            ThrowMalformed(pattern);
        text += *field;
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

} // namespace orbisk
