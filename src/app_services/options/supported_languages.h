#pragma once

#include "platform/text/enum_names.h"

namespace orbisk {

/// The numbers are stored, and the names are the language codes: `EnumName(language)`.
/// A stored number is not checked, so a value may be none of these.
enum class SupportedLanguages { en, uk, ru, fr, de, es, pt, zh, ko, ja, it, ar };
ORBISK_ENUM_NAMES(SupportedLanguages, en, uk, ru, fr, de, es, pt, zh, ko, ja, it, ar);

inline constexpr std::size_t LANGUAGE_COUNT = static_cast<std::size_t>(SupportedLanguages::ar) + 1;

/// The language of exactly that code.
inline std::optional<SupportedLanguages> FindLanguage(std::string_view code)
{
    for (const auto& entry : EnumTableOf(SupportedLanguages{}).Entries()) {
        if (entry.name == code)
            return static_cast<SupportedLanguages>(entry.value);
    }
    return std::nullopt;
}

} // namespace orbisk
