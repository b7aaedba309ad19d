/*
 * Turns a country's numbers into display text, grouping whole numbers and trimming decimals.
 */
#include "geo_game/panels/country_facts_format.h"

#include <cmath>
#include <fmt/format.h>

namespace orbisk {

std::string FormatGroupedNumber(long long value)
{
    if (value == 0)
        return "";
    std::string digits = std::to_string(value < 0 ? -value : value);
    // For 1234567, blanks go in at 4 and then 1, giving "1 234 567". The index is signed so that
    // it can drop below 0 and end the loop.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), " ");
    return value < 0 ? "-" + digits : digits;
}

std::string FormatDecimal(float value, std::string_view language)
{
    if (std::isinf(value))
        return value > 0 ? "∞" : "-∞";
    if (std::isnan(value))
        return "NaN";
    std::string text = fmt::format("{:.2f}", static_cast<double>(value));
    // 12.50 becomes "12.5" and 100.00 becomes "100", as the point stops the trimming.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // -0.001 rounds to "-0.00", which trims to "-0".
    if (text == "-0")
        text = "0";
    const bool usesComma = language == "uk" || language == "ru" || language == "de" || language == "fr" ||
                           language == "es" || language == "pt" || language == "it";
    if (const auto point = text.find('.'); usesComma && point != std::string::npos)
        text[point] = ',';
    return text;
}

} // namespace orbisk
