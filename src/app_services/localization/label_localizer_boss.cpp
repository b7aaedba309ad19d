/*
 * Answers keys with texts from a table built over the main and additional databases, and has
 * labels refilled when the options' language changes. The databases are loaded on creation, but
 * the table is built only on the first lookup. A lookup picks a language, narrows it to the
 * permitted ones and then reads the row. One boss at a time is the global one, which also feeds
 * TextSource; a change of language reaches localizers through a broadcast and, if asked for, the
 * static list.
 */
#include "app_services/localization/label_localizer_boss.h"

#include "app_services/dialogue/data/dialogue_database.h"
#include "app_services/localization/label_localizer.h"
#include "app_services/options/game_options.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "scene/objects/messages.h"
#include "scene/widgets/text_source.h"

namespace orbisk {
namespace {

Ref<LabelLocalizerBoss>& GlobalBoss()
{
    return Runtime::Get<Ref<LabelLocalizerBoss>>();
}

} // namespace

LabelLocalizerBoss& LabelLocalizerBoss::Global()
{
    if (!GlobalBoss()) {
        throw InvalidOperationError("Global Boss Database not set. Check the GlobalGetKey checkbox on the appropriate "
                                    "Boss (one and only one)");
    }
    return *GlobalBoss();
}

std::optional<std::string>
LabelLocalizerBoss::GetLineByKeyFromGlobalBoss(std::string_view key, std::optional<SupportedLanguages> overrideLanguage)
{
    return Global().GetLineFromDb(key, overrideLanguage);
}

const std::vector<SupportedLanguages>& LabelLocalizerBoss::GetSupportedLanguagesEnums()
{
    static const auto languages = EnumValues<SupportedLanguages>();
    return languages;
}

const std::vector<std::string>& LabelLocalizerBoss::SupportedLanguagesAsStringArray()
{
    // Built in the order of GetSupportedLanguagesEnums, so an index into one list fits the other.
    static const auto codes = [] {
        std::vector<std::string> names;
        for (const SupportedLanguages language : GetSupportedLanguagesEnums())
            names.push_back(EnumName(language));
        return names;
    }();
    return codes;
}

SupportedLanguages LabelLocalizerBoss::ParseLanguage(std::string_view code)
{
    if (const auto language = FindLanguage(code))
        return *language;
    throw ArgumentError(fmt::format("Not a supported language: {}", code));
}

std::optional<std::string> LabelLocalizerBoss::GetLineFromDb(std::string_view key,
                                                             std::optional<SupportedLanguages> languageOverride)
{
    const TextTable& table = Table();
    SupportedLanguages language = languageOverride ? *languageOverride : Options().Language();
    // An explicit override is narrowed as well, so a caller cannot get a language that is not
    // permitted.
    RestrictToAvailableLanguages(language);

    // A language value outside the enum yields the row's title, which is the key itself. A row
    // without a text in the language yields nothing, and that is neither logged nor recorded as
    // missing.
    if (const DialogueEntry* row = table.Find(key))
        return IsEnumDefined(language) ? TextTable::TextOf(*row, language) : row->Title;

    if (ShowWarnings)
        LogWarning(fmt::format("Localizatin for '{}' not found.", key));
    // The warning above is repeated at each failed lookup, but the key is recorded once.
    if (std::ranges::count(m_keysMissing, key) == 0)
        m_keysMissing.emplace_back(key);
    // The marker is returned as ordinary text, so a label with the unknown key "quit" shows "NO
    // KEY:quit".
    return fmt::format("NO KEY:{}", key);
}

bool LabelLocalizerBoss::DoesKeyExist(std::string_view key)
{
    return Table().Find(key) != nullptr;
}

// Reads the databases and not the table, so it neither needs nor triggers CacheKeys. Without a
// main database it returns nothing, even if additional ones are set.
std::optional<std::string> LabelLocalizerBoss::GetFieldByKeyAndTitle(std::string_view entryKey,
                                                                     std::string_view fieldKey) const
{
    if (!Database)
        return std::nullopt;
    for (const Conversation* conversation : GetAllConvos()) {
        const DialogueEntry* entry = conversation->FindEntry(entryKey);
        // An entry that lacks the field does not end the search; later conversations may hold the
        // same key with the field.
        if (const DialogueField* field = entry ? entry->FindField(fieldKey) : nullptr)
            return field->Value;
    }
    if (ShowErrors)
        LogError(fmt::format("Dialogue Entry for key '{}' not found", entryKey));
    return std::nullopt;
}

// Changes the language in place. A missing config is an error even when no restriction is wanted,
// whereas an empty list matters only if the restriction is on.
void LabelLocalizerBoss::RestrictToAvailableLanguages(SupportedLanguages& preferredLanguage) const
{
    if (!PermittedLanguagesConfig) {
        throw InvalidOperationError(
            fmt::format("PermittedLanguagesConfig not selected in LabelLocalizerBoss on {}. "
                        "Please assign a config (either use the default one, or make your own).",
                        Replace(Object().Path(), "/", ".")));
    }
    if (!PermittedLanguagesConfig->OnlyPermittedLanguages)
        return;
    if (PermittedLanguagesConfig->PermittedLanguagesList.empty())
        throw InvalidOperationError("OnlyPermittedLanguages is true, but PermittedLanguagesList is null or empty!");
    preferredLanguage = PermittedLanguagesConfig->GetPermittedOrDefaultLanguage(preferredLanguage);
}

// Lookups go through here so that the table exists when it is read. A table that came out empty is
// built again at the next access.
const TextTable& LabelLocalizerBoss::Table()
{
    if (m_table.IsEmpty())
        CacheKeys();
    return m_table;
}

void LabelLocalizerBoss::CacheKeys()
{
    // Only the main database is checked; additional ones cannot stand in for it.
    if (!Database)
        throw InvalidOperationError("Database not assigned");
    if (Database->Conversations.empty())
        throw InvalidOperationError("Target database should have ONE conversation (or more, if supported)");
    m_table = TextTable(Databases());
    InformAboutMissingLocalizationFields();
}

void LabelLocalizerBoss::InformAboutMissingLocalizationFields() const
{
    const TextTable::Summary summary = m_table.Summarize();
    // The summary decides which switch applies: an incomplete table is reported under
    // ShowWarnings, a complete one under ShowLogs.
    if (summary.isIncomplete ? ShowWarnings : ShowLogs) {
        WriteLog(summary.isIncomplete ? LogSeverity::Warning : LogSeverity::Info,
                 fmt::format("Boss {} cached {}", Name(), summary.text));
    }
}

void LabelLocalizerBoss::OnLanguageChangedEvent()
{
    if (IsDestroyed()) {
        if (ShowLogs)
            LogInfo("A destroyed boss ignores the change of language");
        return;
    }
    // Widgets that take their text from TextSource are served by the global boss alone, so other
    // bosses must not raise this event.
    if (GlobalBoss() == this)
        TextSource::Instance().OnLanguageChanged.Raise();
    // The method is called by name, so this string must match the invokable method of
    // LabelLocalizer.
    BroadcastMessage("OnBossLocalizerChanged", QVariant::fromValue(this));
    if (!ForceChangesToStaticList)
        return;
    for (const Ref<LabelLocalizer>& localizer : LabelLocalizer::AllLocalizers()) {
        // Checked at each step because refilling one localizer may destroy another in the copied
        // list. A localizer that the broadcast also reached is filled twice.
        if (localizer)
            localizer->OnBossLocalizerChanged(this);
    }
}

// Subscriptions are added and removed through this, so an override must keep returning the same
// object, or the removal would miss the subscription.
GameOptionsData& LabelLocalizerBoss::Options() const
{
    return GameOptions::CurrentOptionsData();
}

// The main database comes first, so its conversations are searched before the others. Null
// pointers are dropped, which lets callers dereference each one.
std::vector<std::shared_ptr<const DialogueDatabase>> LabelLocalizerBoss::Databases() const
{
    std::vector databases{Database};
    databases.insert(databases.end(), AdditionalDatabases.begin(), AdditionalDatabases.end());
    std::erase(databases, nullptr);
    return databases;
}

// The pointers lead into databases owned by the members, so they must not be kept after those
// members are replaced.
std::vector<const Conversation*> LabelLocalizerBoss::GetAllConvos() const
{
    std::vector<const Conversation*> conversations;
    for (const auto& database : Databases()) {
        for (const Conversation& conversation : database->Conversations)
            conversations.push_back(&conversation);
    }
    return conversations;
}

void LabelLocalizerBoss::BecomeGlobalIfMarked()
{
    // The second test keeps a boss that is already global from connecting to TextSource again,
    // since both OnCreate and OnEnable come here.
    if (!GlobalGetKey || GlobalBoss() == this)
        return;
    GlobalBoss() = this;
    TextSource::Instance().Connect({this, [this](const std::string& key) { return GetLineFromDb(key).value_or(""); }});
}

void LabelLocalizerBoss::OnCreate()
{
    // A database set before creation is kept, and DatabaseName is then ignored. The additional
    // names are loaded in any case and appended to what is there.
    if (!Database)
        Database = DialogueDatabase::Load(DatabaseName);
    for (const std::string& name : AdditionalDatabaseNames)
        AdditionalDatabases.push_back(DialogueDatabase::Load(name));
    BecomeGlobalIfMarked();
}

void LabelLocalizerBoss::OnEnable()
{
    // Enabling a marked boss again takes the global role back from one that claimed it in the
    // meantime.
    BecomeGlobalIfMarked();
    Options().OnLanguageChange.Add(this, &LabelLocalizerBoss::OnLanguageChangedEvent);
}

// This second subscription keeps the labels up to date while the boss is disabled.
void LabelLocalizerBoss::Start()
{
    Options().OnLanguageChange.Add(this, &LabelLocalizerBoss::OnLanguageChangedEvent);
}

void LabelLocalizerBoss::OnDisable()
{
    Options().OnLanguageChange.Remove(this, &LabelLocalizerBoss::OnLanguageChangedEvent);
}

void LabelLocalizerBoss::OnDestroy()
{
    Options().OnLanguageChange.Remove(this, &LabelLocalizerBoss::OnLanguageChangedEvent);
}

} // namespace orbisk
