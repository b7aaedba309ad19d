#include "app_services/localization/language_switcher.h"

#include "app_services/dialogue/data/dialogue_language.h"
#include "app_services/options/game_options.h"
#include "platform/errors.h"

namespace orbisk {

void LanguageSwitcher::SetLanguage(const QString& lang)
{
    if (Disabled || !IsEnabled())
        return;
    const std::string code = lang.toStdString();
    const auto language = FindLanguage(code);
    if (!language)
        throw ArgumentError(code + " is not a supported language");
    GameOptions::CurrentOptionsData().SetLanguage(*language);
    DialogueLanguage::Instance().Code = code;
}

} // namespace orbisk
