/*
 * Turns floating-point numbers into text through one decimal form, and reads numbers and booleans
 * back from text. A finite value goes through ToDecimal into a DecimalDigits, whose digits are
 * then written out as sign, whole part and fraction. GeneralText picks between plain and exponent
 * notation by the size of the number, while LaidOut rounds the digits first and follows a Layout,
 * given directly or parsed from a pattern. Integers skip the decimal form and share just the
 * grouping step. Reading trims the text and requires from_chars to consume what is left to its
 * end.
 */
#include "platform/text/number_text.h"

#include "platform/errors.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orbisk {
namespace {

constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
// The highest count that a letter pattern such as "F2" may carry; pictures and FixedText are not
// held to it.
constexpr int MAX_DECIMALS = 99;

/// A finite number in decimal: d.ddd times ten to the `exponent`.
struct DecimalDigits {
    bool negative = false;
    // Digits without the point; the first one stands for ten to the `exponent`. Both ends may run
    // out, since DigitAt supplies zeros there.
    std::string digits;
    int exponent = 0;

    /// The digit that stands for ten to the `power`.
    char DigitAt(int power) const
    {
        // For 1.25 the digits are "125" and the exponent is 0, so power -1 gives index 1, the '2'.
        // Powers above the first digit or below the last one read as '0'.
        const int index = exponent - power;
        return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    }

    /// Cuts to `decimals` places; a half goes away from zero.
    void Round(int decimals)
    {
        // The deciding digit must be read before the resize cuts it off.
        const bool up = DigitAt(-decimals - 1) >= '5';
        // Keeps the digits down to the last wanted place. The count drops below zero for a number
        // much smaller than that place, hence the floor of zero.
        digits.resize(std::max(0, exponent + 1 + decimals), '0');
        if (up) {
            // Nines carry over, and once removed they read as zeros. 0.999 to two places keeps
            // "99", which trims to nothing, so the digits become "1" with the exponent raised from
            // -1 to 0: 1.00.
            digits = TrimEnd(digits, "9");
            if (digits.empty()) {
                digits = "1";
                ++exponent;
            } else {
                ++digits.back();
            }
        }
        // A number rounded to nothing loses its sign, so -0.001 to two places is "0.00" and not
        // "-0.00".
        negative = negative && digits.find_first_not_of('0') != std::string::npos;
    }

    std::string Sign() const { return negative ? "-" : ""; }

    std::string Whole(int minDigits) const
    {
        std::string text;
        // With `minDigits` at zero a number below one gets no whole digits at all: the picture
        // "#.##" writes 0.5 as ".5".
        for (int power = std::max(exponent, minDigits - 1); power >= 0; --power)
            text += DigitAt(power);
        return text;
    }

    /// With its point; trailing zeros beyond `minDigits` are dropped.
    std::string Fraction(int minDigits) const
    {
        std::string text = ".";
        // Runs on while either the minimum or the stored digits ask for another place; `exponent +
        // place` is the index of that place's digit.
        for (int place = 1; place <= minDigits || exponent + place < std::ssize(digits); ++place)
            text += DigitAt(-place);
        while (std::ssize(text) > minDigits + 1 && text.back() == '0')
            text.pop_back();
        // A point with no digits after it is dropped.
        return text.size() > 1 ? text : "";
    }
};

/// Without `significantDigits`, takes as many as a round trip needs.
template <class Real>
DecimalDigits ToDecimal(Real value, std::optional<int> significantDigits)
{
    // Large enough for both calls: the longest shortest-form double in scientific notation takes
    // 24 characters, and 15 digits take fewer.
    char buffer[32];
    constexpr auto STYLE = std::chars_format::scientific;
    // The sign is kept apart, so the buffer starts with a digit. Negative zero is not below zero
    // and therefore comes out unsigned.
    const Real magnitude = std::abs(value);
    char* end = significantDigits
                    ? std::to_chars(buffer, std::end(buffer), magnitude, STYLE, *significantDigits - 1).ptr
                    : std::to_chars(buffer, std::end(buffer), magnitude, STYLE).ptr;
    char* mark = std::find(buffer, end, 'e');

    DecimalDigits decimal{value < 0, std::string(buffer, mark)};
    std::erase(decimal.digits, '.');
    // from_chars does not accept a plus sign, so it has to be skipped; a minus is left for it to
    // read.
    std::from_chars(mark + (mark[1] == '+' ? 2 : 1), end, decimal.exponent);
    return decimal;
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <class Real>
std::string GeneralText(Real value, int precision, bool roundTrip)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    DecimalDigits decimal = ToDecimal(value, roundTrip ? std::nullopt : std::optional(precision));
    const int exponent = decimal.exponent;
    // 0.0001 has exponent -4 and stays plain, 0.00001 becomes "1E-05". A round trip may need more
    // digits than `precision`; taking the larger number keeps a 16-digit integer plain instead of
    // giving it an exponent.
    const bool isPlain = exponent > -5 && exponent < std::max<int>(precision, std::ssize(decimal.digits));
    if (!isPlain)
        decimal.exponent = 0;
    const std::string text = decimal.Sign() + decimal.Whole(1) + decimal.Fraction(0);
    return isPlain ? text : fmt::format("{}E{:+03}", text, exponent);
}

std::string Grouped(std::string digits, std::string_view separator)
{
    // Going from the right keeps the positions still to come valid: "1234567" gets a separator at
    // 4, then at 1. Stopping at zero avoids a leading separator. The digits must come without a
    // sign, which would be counted as one of them.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3)
        digits.insert(position, separator);
    return digits;
}

// The least and most digits to write on either side of the point; decimals between the two bounds
// appear if they are not trailing zeros.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

Layout ParseLayout(std::string_view pattern)
{
    // A picture: "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping.
    // Letter patterns contain a character outside this set and go on below.
    if (!pattern.empty() && pattern.find_first_not_of("0#,.") == pattern.npos) {
        const std::string_view whole = pattern.substr(0, pattern.find('.'));
        // Without a point `whole` is the entire pattern, and the cap keeps substr from starting
        // past its end.
        const std::string_view fraction = pattern.substr(std::min(pattern.size(), whole.size() + 1));
        return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(fraction, '0')),
                static_cast<int>(fraction.size()), Contains(whole, ",")};
    }
    const std::string letter = ToUpper(pattern.substr(0, 1));
    // A bare "D" means one digit, a bare "F" or "N" two decimals. If the rest is no number,
    // `count` is empty and the pattern is refused.
    const std::optional<int> count = pattern.size() > 1 ? TryParseNumber<int>(pattern.substr(1))
                                     : letter == "D"    ? 1
                                                        : 2;
    if (count && *count >= 0 && *count <= MAX_DECIMALS) {
        if (letter == "D")
            return {.minWhole = std::max(1, *count)};
        if (letter == "F" || letter == "N")
            return {1, *count, *count, letter == "N"};
    }
    throw FormatError(fmt::format("Unknown number pattern \"{}\"", pattern));
}

std::string LaidOut(double value, const Layout& layout)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Rounding starts from the shortest round-trip digits, not from the exact binary value. 1.005
    // is stored slightly below that, yet its digits "1005" give 1.01 at two places.
    DecimalDigits decimal = ToDecimal(value, std::nullopt);
    decimal.Round(layout.maxDecimals);
    return decimal.Sign() + Grouped(decimal.Whole(layout.minWhole), layout.grouped ? "," : "") +
           decimal.Fraction(layout.minDecimals);
}

} // namespace

std::string NumberText(double value)
{
    return GeneralText(value, DOUBLE_DIGITS, false);
}

std::string NumberText(float value)
{
    return GeneralText(value, FLOAT_DIGITS, false);
}

std::string RoundTripText(double value)
{
    return GeneralText(value, DOUBLE_DIGITS, true);
}

std::string RoundTripText(float value)
{
    return GeneralText(value, FLOAT_DIGITS, true);
}

std::string FixedText(double value, int decimals)
{
    return LaidOut(value, {1, decimals, decimals});
}

std::string GroupedText(std::int64_t value, std::string_view separator)
{
    // The minus is removed as text, not by negating, because the smallest 64-bit integer has no
    // positive counterpart.
    return (value < 0 ? "-" : "") + Grouped(TrimStart(std::to_string(value), "-"), separator);
}

std::string FormatNumber(double value, std::string_view pattern)
{
    return LaidOut(value, ParseLayout(pattern));
}

template <class T>
std::optional<T> TryParseNumber(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // from_chars refuses a leading plus, so one is skipped here. "+-5" keeps its plus and so
    // fails, where skipping it would have read -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    T value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    // Stopping early means that something follows the number, as in "12x", and the text is
    // refused.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class T>
T ParseNumber(std::string_view text)
{
    // Tests whether there is a value, not what it is, so a parsed zero is returned.
    if (const auto value = TryParseNumber<T>(text))
        return *value;
    throw FormatError(fmt::format("\"{}\" is not a number in the expected range", text));
}

// The template bodies are in this source file, so callers elsewhere can link only against the
// types instantiated below. The fixed-width integers are aliases of these, whether std::int64_t is
// long or long long.
#define ORBISK_PARSEABLE_NUMBER(T)                                                                                     \
    template std::optional<T> TryParseNumber<T>(std::string_view);                                                     \
    template T ParseNumber<T>(std::string_view)

ORBISK_PARSEABLE_NUMBER(signed char);
ORBISK_PARSEABLE_NUMBER(unsigned char);
ORBISK_PARSEABLE_NUMBER(short);
ORBISK_PARSEABLE_NUMBER(unsigned short);
ORBISK_PARSEABLE_NUMBER(int);
ORBISK_PARSEABLE_NUMBER(unsigned);
ORBISK_PARSEABLE_NUMBER(long);
ORBISK_PARSEABLE_NUMBER(unsigned long);
ORBISK_PARSEABLE_NUMBER(long long);
ORBISK_PARSEABLE_NUMBER(unsigned long long);
ORBISK_PARSEABLE_NUMBER(float);
ORBISK_PARSEABLE_NUMBER(double);

// Words such as "1" or "yes" give nothing.
std::optional<bool> TryParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

} // namespace orbisk
