#pragma once

#include "app_services/options/supported_languages.h"
#include "ui/options/option_setter.h"

namespace orbisk {

class Sprite;
class Toggle;

/// Applies a new value at once.
class LanguageSetter : public GenericOptionsPanelSettable<SupportedLanguages> {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetValue(SupportedLanguages value) override;
    void Initialize() override;
    void ApplyChanges() override;
};

/// The toggle of one language, in a group with the others.
class UIToggleLanguageSetter : public LanguageSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By default, the first on its object or within it.
    AUTHORED_REF(Toggle, LanguageToggle)
    /// Such as "uk".
    AUTHORED_TEXT(LanguageCode)

    SupportedLanguages Language() const { return FindLanguage(LanguageCode).value(); }

    SupportedLanguages Value() const override { return SharedValue<UIToggleLanguageSetter>(); }
    void SetValue(SupportedLanguages value) override;
    void Initialize() override;
    void ApplyChanges() override;
    void OnClick() override { SetValue(Language()); }
};

/// Shows the flag of the current language, and opens the panel with the toggles.
class UIButtonLanguageSetter : public LanguageSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(AbstractGenericPanelManager, LanguageSelectPanelManager)
    AUTHORED_REF(Sprite, LanguageTexture)
    // The names of the flags' sprites.
    AUTHORED_TEXT(Ua, "language_flag_uk")
    AUTHORED_TEXT(Ru, "language_flag_ru")
    AUTHORED_TEXT(En, "language_flag_en")
    AUTHORED_TEXT(Ja, "language_flag_ja")

    SupportedLanguages Value() const override;
    void Initialize() override;
    void OnClick() override;

private:
    void Start() override;
    void UpdateTexture();
};

} // namespace orbisk
