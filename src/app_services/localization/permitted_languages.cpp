/*
 * Settles which language is shown when the wanted one is not on the list.
 */
#include "app_services/localization/permitted_languages.h"

namespace orbisk {

std::shared_ptr<const PermittedLanguages> PermittedLanguages::Shipped()
{
    using enum SupportedLanguages;
    // Built on the first call and shared by later ones.
    static const auto shipped =
        std::make_shared<const PermittedLanguages>(PermittedLanguages{.PermittedLanguagesList = {uk, en, ru}});
    return shipped;
}

bool PermittedLanguages::Permits(SupportedLanguages language) const
{
    return std::ranges::count(PermittedLanguagesList, language) > 0;
}

SupportedLanguages PermittedLanguages::GetDefaultLanguage() const
{
    return DoOverrideDefaultLanguage ? OverrideDefaultLanguage : DEFAULT_LANGUAGE;
}

SupportedLanguages PermittedLanguages::GetPermittedOrDefaultLanguage(SupportedLanguages languageToCheck) const
{
    // The default is not itself looked up in the list, so an override is returned even if the list
    // lacks it.
    return Permits(languageToCheck) ? languageToCheck : GetDefaultLanguage();
}

} // namespace orbisk
