#pragma once

#include "app_services/localization/label_localizer_boss.h"

namespace orbisk {

class Input;
class Label;

/// Keeps a label, a button's caption or an input's placeholder filled with the text of a key:
///
///     Label { LabelLocalizer { localizationKey: "Score[: ]Best"; keyIsFormatted: true } }
///
/// It belongs to the nearest boss, unless it is given one or is a free agent, which reads from the global boss.
/// For a plain key and the global boss, the label's own `textKey` does the same.
class LabelLocalizer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localizationKey READ KeyToQml WRITE KeyFromQml)

public:
    /// Those that exist, oldest first.
    static std::vector<Ref<LabelLocalizer>> AllLocalizers();

    AUTHORED(bool, FreeAgent)
    AUTHORED(bool, ShowMinorDebugLog)
    /// The key is several, with literal text in square brackets between them.
    AUTHORED(bool, KeyIsFormatted)
    /// Looks for missing targets at every fill, not just once.
    AUTHORED(bool, StubbornSearches)
    /// Delivers the text as the message "set_text".
    AUTHORED(bool, UseMagicSendMessage)
    AUTHORED_REF(SceneObject, TargetObject)
    AUTHORED_REF(Label, TargetUiLabel)
    AUTHORED_REF(Input, TargetUiInput)
    AUTHORED_REF(LabelLocalizerBoss, MyBossField)

    const std::string& LocalizationKey() const { return m_key; }
    /// Fills the text, unless the key is the same.
    void SetLocalizationKey(const std::string& key);

    /// Searches on first use. Null for a free agent.
    LabelLocalizerBoss* MyBossProperty();

    void FillText();
    void DiscoverTargets();
    std::string GetTextFromLocalizer(std::string_view key);
    std::string GetTextWithFormattedKey(std::string_view formattedKey);

    Q_INVOKABLE void OnBossLocalizerChanged(orbisk::LabelLocalizerBoss* sentBy);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    QString KeyToQml() const { return QString::fromStdString(m_key); }
    void KeyFromQml(const QString& key) { SetLocalizationKey(key.toStdString()); }

    LabelLocalizerBoss& SearchForBoss() const;
    void SendText(const std::string& text);
    void SetTargets(const std::string& text);

    std::string m_key;
    bool m_isCreated = false;
    bool m_hasSearchedTargets = false;
    bool m_hasSearchedBoss = false;
};

} // namespace orbisk
