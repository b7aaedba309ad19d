#pragma once

#include "app_services/localization/permitted_languages.h"
#include "app_services/localization/text_table.h"
#include "scene/objects/component.h"

namespace orbisk {

class GameOptionsData;
struct Conversation;
struct DialogueDatabase;

/// The table of interface texts: a dialogue entry is a row, its title the key, its fields "uk", "en"... the texts.
/// It answers in the options' language, narrowed to the permitted ones, and has labels refilled when that changes.
///
/// `OpenAppServices` adds the global boss, which also serves `Localize` and every `textKey`; a screen needs no other.
/// Faults in a boss's set-up are thrown at whoever asks it for a text.
class LabelLocalizerBoss : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Which label localizers it refills.
    enum class AffectsCategory { UnderlingsOnly, FreeAgentsOnly };
    Q_ENUM(AffectsCategory)

    /// The last boss with `GlobalGetKey` that was created or enabled. Throws `InvalidOperationError` without one.
    static LabelLocalizerBoss& Global();
    static std::optional<std::string>
    GetLineByKeyFromGlobalBoss(std::string_view key, std::optional<SupportedLanguages> overrideLanguage = {});

    static const std::vector<SupportedLanguages>& GetSupportedLanguagesEnums();
    static const std::vector<std::string>& SupportedLanguagesAsStringArray();
    static bool IsLanguageSupported(std::string_view code) { return FindLanguage(code).has_value(); }
    /// Throws `ArgumentError` for any other code.
    static SupportedLanguages ParseLanguage(std::string_view code);

    AUTHORED(bool, ShowErrors, true)
    AUTHORED(bool, ShowWarnings, true)
    AUTHORED(bool, ShowLogs)
    AUTHORED(AffectsCategory, Affects)
    /// Refills the localizers on inactive objects too.
    AUTHORED(bool, ForceChangesToStaticList)
    AUTHORED(bool, GlobalGetKey)
    /// The packaged databases that are loaded into the two members below, when the boss is created.
    AUTHORED_TEXT(DatabaseName, "interface")
    AUTHORED_TEXTS(AdditionalDatabaseNames)

    std::shared_ptr<const DialogueDatabase> Database;
    std::vector<std::shared_ptr<const DialogueDatabase>> AdditionalDatabases;
    std::shared_ptr<const PermittedLanguages> PermittedLanguagesConfig = PermittedLanguages::Shipped();

    /// "NO KEY:" and the key if there is no such row; nothing if the row lacks the language, for there is no fall-back.
    std::optional<std::string> GetLineFromDb(std::string_view key,
                                             std::optional<SupportedLanguages> languageOverride = {});
    bool DoesKeyExist(std::string_view key);
    /// Any field, straight from the databases.
    std::optional<std::string> GetFieldByKeyAndTitle(std::string_view entryKey, std::string_view fieldKey) const;
    void RestrictToAvailableLanguages(SupportedLanguages& preferredLanguage) const;

    /// Builds the table anew over the databases; the first lookup does so by itself. If it throws, the table stays as
    /// it was. The table holds the databases it was built over, whatever the members above are set to later.
    void CacheKeys();
    /// What was asked for in vain, each key once.
    const std::vector<std::string>& KeysMissing() const { return m_keysMissing; }

    void OnLanguageChangedEvent();

protected:
    virtual GameOptionsData& Options() const;
    virtual std::vector<const Conversation*> GetAllConvos() const;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const TextTable& Table();
    std::vector<std::shared_ptr<const DialogueDatabase>> Databases() const;
    void BecomeGlobalIfMarked();
    void InformAboutMissingLocalizationFields() const;

    TextTable m_table;
    std::vector<std::string> m_keysMissing;
};

} // namespace orbisk
