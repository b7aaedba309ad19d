#include "app_services/localization/language_switcher.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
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
    // A runner started later takes the options' language; the running one has to be told.
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->SetLanguage(code);
}

} // namespace orbisk
