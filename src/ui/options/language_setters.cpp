/*
 * Connects language widgets to the stored option, which changes as soon as a language is chosen.
 * The toggles share one value, and a click on any of them ends in `ApplyChanges`, where the
 * toggle's own language decides whether it saves. The button keeps no choice of its own: it reads
 * the option, opens the panel and redraws its flag on each language change.
 */
#include "ui/options/language_setters.h"

#include "app_services/options/game_options.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/toggle.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk {

void LanguageSetter::SetValue(SupportedLanguages value)
{
    if (std::exchange(m_value, value) != value)
        ApplyChanges();
}

void LanguageSetter::Initialize()
{
    // Fills the field directly, since `SetValue` would send the option just read back to the
    // options.
    m_value = GameOptions::CurrentOptionsData().Language();
}

void LanguageSetter::ApplyChanges()
{
    GameOptions::CurrentOptionsData().SetLanguage(Value());
}

void UIToggleLanguageSetter::Initialize()
{
    if (!LanguageToggle)
        LanguageToggle = FindInChildren<Toggle>();
    const SupportedLanguages current = GameOptions::CurrentOptionsData().Language();
    if (LanguageToggle)
        LanguageToggle->SetInitialValue(current == Language());
    // Stores the loaded language as the shared value, so a choice left from earlier does not
    // survive.
    SetValue(current);
}

void UIToggleLanguageSetter::SetValue(SupportedLanguages value)
{
    SharedValue<UIToggleLanguageSetter>() = value;
    if (IsAuthored(LanguageToggle, "Tweener"))
        LanguageToggle->SetValue(value == Language());
    ApplyChanges();
}

void UIToggleLanguageSetter::ApplyChanges()
{
    // Each toggle gets here with the same shared value; the one whose language matches it does the
    // saving.
    if (Value() == Language())
        LanguageSetter::ApplyChanges();
}

SupportedLanguages UIButtonLanguageSetter::Value() const
{
    return GameOptions::CurrentOptionsData().Language();
}

void UIButtonLanguageSetter::Initialize()
{
    LanguageSetter::Initialize();
    // The options may have been closed from outside, over an open list.
    if (LanguageSelectPanelManager && LanguageSelectPanelManager->IsVisible())
        LanguageSelectPanelManager->HidePanel();
}

void UIButtonLanguageSetter::OnClick()
{
    LanguageSelectPanelManager->ShowPanel();
}

void UIButtonLanguageSetter::Start()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &UIButtonLanguageSetter::UpdateTexture);
    UpdateTexture();
}

void UIButtonLanguageSetter::UpdateTexture()
{
    if (!IsAuthored(LanguageTexture, "LanguageTexture"))
        return;
    using enum SupportedLanguages;
    // A language without a pair here leaves the sprite as it was.
    for (const auto& [language, flag] : {std::pair{en, &En}, {uk, &Ua}, {ru, &Ru}, {ja, &Ja}}) {
        if (language == Value())
            LanguageTexture->SetSpriteName(*flag);
    }
}

} // namespace orbisk
