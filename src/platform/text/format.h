#pragma once

#include "platform/json/json.h"
#include "platform/text/enum_names.h"
#include "platform/text/number_text.h"

#include <array>
#include <concepts>
#include <span>

namespace orbisk {

/// How a value reads in a message: "True"/"False", an enumeration's name, a number as NumberText gives it, JSON as
/// JsonToText does, `ToString()`, an exception's message, a path. Optionals and pointers give their content, or "".
template <class T>
std::string ToText(const T& value)
{
    if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>)
        return {};
    else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>)
        return value ? value : "";
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else if constexpr (std::floating_point<T>)
        return NumberText(value);
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::same_as<T, Json> || std::same_as<T, JsonObject> || std::same_as<T, JsonArray>)
        return JsonToText(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value.what(); })
        return value.what();
    else if constexpr (requires { value.generic_string(); })
        return value.generic_string();
    else if constexpr (requires { value.toStdString(); })
        return value.toStdString();
    else if constexpr (requires { *value; })
        return value ? ToText(*value) : std::string();
    else
        static_assert(sizeof(T) == 0, "Give this type a ToString(), or this enumeration its ORBISK_ENUM_NAMES");
}

/// One value for FormatList, for callers that store or forward their arguments.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& value) : text(ToText(value))
    {
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
            number = static_cast<double>(value);
    }

    std::string text;
    std::optional<double> number;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Replaces {0}, {1}, ... with the arguments; "{{" and "}}" are braces. A number may carry a FormatNumber pattern, as
/// in {0:N0}. Unused arguments are fine; a stray brace or an index without an argument throws FormatError.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

} // namespace orbisk
