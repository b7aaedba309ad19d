#pragma once

#include "app_services/options/supported_languages.h"

#include <memory>

namespace orbisk {

/// Which languages may be shown, and which stands in for the others.
struct PermittedLanguages {
    static constexpr SupportedLanguages DEFAULT_LANGUAGE = SupportedLanguages::uk;

    /// Those that the text tables have: uk, en and ru.
    static std::shared_ptr<const PermittedLanguages> Shipped();

    bool DoOverrideDefaultLanguage = false;
    SupportedLanguages OverrideDefaultLanguage = DEFAULT_LANGUAGE;
    /// Whether texts are held to the list.
    bool OnlyPermittedLanguages = true;
    std::vector<SupportedLanguages> PermittedLanguagesList;

    bool Permits(SupportedLanguages language) const;
    SupportedLanguages GetDefaultLanguage() const;
    /// Whatever `OnlyPermittedLanguages` says.
    SupportedLanguages GetPermittedOrDefaultLanguage(SupportedLanguages languageToCheck) const;
};

} // namespace orbisk
