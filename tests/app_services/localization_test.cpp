/*
 * Looks up texts by key and language and checks how they reach labels, inputs, scene objects and
 * log messages. The earlier tests hand an in-memory database to a boss and call its lookups
 * directly; the later ones load scenes in which a language change has to refill the labels. The
 * language is shared state in the current game options, so a lookup that names no language depends
 * on the last SetLanguage call, or on the Ukrainian start if there was none. Failures are read
 * from thrown errors, from the returned text or from the captured log.
 */
#include "app_services/app_services.h"
#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/localization/dialogue_database_extension.h"
#include "app_services/localization/label_localizer.h"
#include "app_services/localization/language_switcher.h"
#include "app_services/localization/localization_entry.h"
#include "app_services/localization/localize.h"
#include "app_services/localization/version_ui_label.h"
#include "app_services/options/game_options.h"
#include "core/log/logs_localization.h"
#include "platform/device/application_identity.h"
#include "platform/errors.h"
#include "scene/widgets/input.h"
#include "support/heap_in_use.h"
#include "support/scene/fake_display.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using enum SupportedLanguages;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Every entry goes into one conversation titled "Folder", the title that later comes back as
// LocalizationEntry::FolderName.
std::shared_ptr<const DialogueDatabase> DatabaseOf(std::vector<DialogueEntry> entries)
{
    return std::make_shared<DialogueDatabase>(DialogueDatabase{{{"Folder", std::move(entries)}}});
}

class LocalizationTest : public SceneTest {
protected:
    // The options take their first language from the display's device language, so the fake
    // display has to stand before a test touches them.
    LocalizationTest() { FakeDisplay::Install(); }

    // The boss gets its database only after Load has returned, so its table has to be built by a
    // later lookup or by CacheKeys. The object name "Menu" shows up in the log line of the caching
    // test.
    LabelLocalizerBoss& BossWith(std::vector<DialogueEntry> entries)
    {
        auto& boss = *Load(R"(objectName: "Menu"; LabelLocalizerBoss {})").FindComponent<LabelLocalizerBoss>();
        boss.Database = DatabaseOf(std::move(entries));
        return boss;
    }

    static void SetLanguage(SupportedLanguages language) { GameOptions::CurrentOptionsData().SetLanguage(language); }
    std::string TextOf(std::string_view name) { return Find<Label>(name).Text(); }
};

TEST_F(LocalizationTest, LooksUpWithoutFallingBack)
{
    auto& boss = BossWith({{"hello", {{"uk", "Привіт"}, {"en", "Hello"}, {"fr", "Salut"}}},
                           {"english", {{"en", "Only"}}},
                           {"empty", {{"uk", ""}}}});
    // "hello" stands in both databases: its Ukrainian text has to come from the main one, "Привіт"
    // and not "Пізно", while its "note" field exists only here and must still be found.
    boss.AdditionalDatabases = {DatabaseOf({{"hello", {{"uk", "Пізно"}, {"note", "n"}}}, {"more", {{"uk", "Ще"}}}})};

    EXPECT_EQ(boss.GetLineFromDb("hello"), "Привіт");
    EXPECT_EQ(boss.GetLineFromDb("hello", en), "Hello");
    // French has the text "Salut", yet the Ukrainian one is returned as long as only permitted
    // languages are allowed.
    EXPECT_EQ(boss.GetLineFromDb("hello", fr), "Привіт");
    EXPECT_EQ(boss.GetLineFromDb("more"), "Ще");
    // A known key without a text in the language gives nullopt, not the English text. An empty
    // text counts as found and comes back as "".
    EXPECT_EQ(boss.GetLineFromDb("english"), std::nullopt);
    EXPECT_EQ(boss.GetLineFromDb("empty"), "");
    EXPECT_EQ(boss.GetFieldByKeyAndTitle("hello", "note"), "n");

    // Keys are matched by exact case. The second request for the same unknown key must not add it
    // to KeysMissing again.
    EXPECT_EQ(boss.GetLineFromDb("Hello"), "NO KEY:Hello");
    boss.GetLineFromDb("Hello");
    EXPECT_THAT(boss.KeysMissing(), ElementsAre("Hello"));

    // With the restriction lifted French gets its own text, and the language value 12 yields the
    // bare key rather than a "NO KEY:" text.
    boss.PermittedLanguagesConfig = Make<PermittedLanguages>(PermittedLanguages{.OnlyPermittedLanguages = false});
    EXPECT_EQ(boss.GetLineFromDb("hello", fr), "Salut");
    EXPECT_EQ(boss.GetLineFromDb("hello", SupportedLanguages{12}), "hello");
    // A config left at its defaults makes the lookup throw, even for a text that was found before.
    boss.PermittedLanguagesConfig = Make<PermittedLanguages>();
    EXPECT_THROW(boss.GetLineFromDb("hello"), InvalidOperationError);
}

TEST_F(LocalizationTest, ReportsTheFirstIncompleteLanguage)
{
    // START has no fields at all. It counts among the 8 keys, so English reaches only 7, but the
    // warning names it neither as an English gap nor among the Ukrainian ones.
    std::vector<DialogueEntry> entries{{"START"}, {"full", {{"en", "x"}, {"uk", "x"}, {"ru", "x"}}}};
    // Six keys lack Ukrainian, one more than the warning lists: it stops after "e". Russian lacks
    // the same six, but only the first incomplete language is spelled out.
    for (const char* key : {"a", "b", "c", "d", "e", "f"})
        entries.push_back({key, {{"en", "x"}}});
    BossWith(entries).CacheKeys();

    EXPECT_THAT(Log().Lines(LogSeverity::Warning),
                ElementsAre("Boss Menu cached 8 keys. Of them localized: en=7; uk=1; ru=1; fr=0; de=0; es=0; pt=0; "
                            "zh=0; ko=0; ja=0; it=0; ar=0;  \n Some languages seem incomplete, e.g. uk keys a, b, c, "
                            "d, e, "));
    // The boss keeps its keys to itself: the table behind TextTable() still has none.
    EXPECT_THAT(TextTable().Summarize().text, testing::StartsWith("0 keys"));
}

TEST_F(LocalizationTest, ARepeatedLanguageFieldLeavesNoPartialTable)
{
    // The second "uk" field of "bad" makes the whole table fail. The lookup is repeated because a
    // half-built table left by the first attempt could already answer for "good".
    auto& boss = BossWith({{"good", {{"uk", "1"}}}, {"bad", {{"uk", "2"}, {"uk", "3"}}}});
    EXPECT_THROW(boss.GetLineFromDb("good"), InvalidOperationError);
    EXPECT_THROW(boss.GetLineFromDb("good"), InvalidOperationError);

    const auto& entries = boss.Database->Conversations[0].Entries;
    // Entries convert one by one, so the good one still works beside the bad one, which throws
    // here with its own error type.
    EXPECT_EQ(LocalizationEntry(entries[0], *boss.Database).FolderName, "Folder");
    EXPECT_THROW(LocalizationEntry(entries[1], *boss.Database), ArgumentError);
}

// The interface's texts are read in whichever language the pupil picks, and the databases hold them all already.
TEST_F(LocalizationTest, TheTableAnswersInEveryLanguageWithoutCopyingTheTexts)
{
    // The texts take about 3 * 2000 * 200 = 1,200,000 bytes, while the table may take less than
    // 2000 * 200 / 4 = 100,000, or 50 bytes a key. Copying a single language would already need
    // 400,000.
    constexpr int ENTRIES = 2'000;
    constexpr std::size_t LENGTH = 200;
    std::vector<DialogueEntry> entries;
    for (int at = 0; at < ENTRIES; ++at) {
        const std::string key = fmt::format("key{}", at);
        entries.push_back({key,
                           {{"uk", std::string(LENGTH, 'u') + key},
                            {"en", std::string(LENGTH, 'e') + key},
                            {"ru", std::string(LENGTH, 'r') + key}}});
    }
    auto& boss = BossWith(std::move(entries));

    // Measured once the database is filled, so the difference holds only what CacheKeys adds.
    const std::int64_t before = HeapBytesInUse();
    boss.CacheKeys();
    const std::int64_t taken = HeapBytesInUse() - before;
    EXPECT_LT(taken, ENTRIES * LENGTH / 4) << "the texts' own bytes are " << 3 * ENTRIES * LENGTH;

    // This drops the test's only pointer to the database. The lookups below must still work, so
    // the table has to keep the uncopied texts alive itself.
    boss.Database = nullptr;
    EXPECT_EQ(boss.GetLineFromDb("key7", uk), std::string(LENGTH, 'u') + "key7");
    EXPECT_EQ(boss.GetLineFromDb("key1999", en), std::string(LENGTH, 'e') + "key1999");
    SetLanguage(ru);
    EXPECT_EQ(boss.GetLineFromDb("key0"), std::string(LENGTH, 'r') + "key0");
    // The keys run from key0 to key1999, so this is the first one past the end.
    EXPECT_EQ(boss.GetLineFromDb("key2000"), "NO KEY:key2000");
}

TEST_F(LocalizationTest, ADirectReadNeedsExactlyOneEntryAndField)
{
    // "twice" stands once in each conversation, so duplicates have to be counted over the whole
    // database. The "ru" field has no value, which reads as nullopt, whereas the absent "uk" field
    // is an error.
    const auto database = DialogueDatabase::FromJson(ParseJson(R"([
        {"title": "A", "entries": [{"title": "twice", "fields": []},
                                   {"title": "once", "fields": [{"title": "en", "value": "1"}, {"title": "ru"}]}]},
        {"title": "B", "entries": [{"title": "twice", "fields": []}]}])"));
    const auto read = [&](const char* key, const char* code) {
        return DialogueDatabaseExtension::GetLocalizedStringDirectly(database, key, code);
    };
    EXPECT_EQ(read("once", "en"), "1");
    EXPECT_EQ(read("once", "ru"), std::nullopt);
    EXPECT_THAT([&] { read("once", "uk"); }, ThrowsMessage<Error>(HasSubstr("Language field NOT FOUND")));
    EXPECT_THAT([&] { read("never", "uk"); }, ThrowsMessage<Error>(HasSubstr("Entry NOT FOUND")));
    // Neither "twice" entry has a field, yet the duplicate is what gets reported: the entry is
    // settled before its fields are looked at.
    EXPECT_THAT([&] { read("twice", "uk"); }, ThrowsMessage<Error>(HasSubstr("2DUPLICATE entries")));
}

TEST_F(LocalizationTest, EveryKindOfLabelFollowsTheLanguage)
{
    // Interface texts can be looked up only after OpenAppServices.
    EXPECT_THROW(Localize("Yes"), InvalidOperationError);
    OpenAppServices();
    // In a formatted key the square brackets hold literal text and the rest are keys: "[(]Yes[ /
    // ]No" becomes "(" + Так + " / " + Ні.
    Load(R"(
        LanguageSwitcher {}
        DialogueManager { masterDatabase: "dialogue_demo_flow" }
        Label { objectName: "Keyed"; textKey: "Yes" }
        Label { objectName: "Mixed"; LabelLocalizer { localizationKey: "[(]Yes[ / ]No"; keyIsFormatted: true } }
        Label { objectName: "Sent"; LabelLocalizer { localizationKey: "Back"; useMagicSendMessage: true } }
        Input { objectName: "Field"; LabelLocalizer { localizationKey: "Next" } }
        Label { objectName: "Hidden"; active: false; LabelLocalizer { localizationKey: "No" } }
        Label { objectName: "HiddenFree"; LabelLocalizer { localizationKey: "No"; freeAgent: true } })");
    EXPECT_EQ(TextOf("Keyed"), "Так");
    Step();
    ASSERT_EQ(TextOf("HiddenFree"), "Ні");
    // Hidden only after it was filled, unlike "Hidden", which is inactive from the start. "Hidden"
    // must change while inactive; this one is checked once it is shown again.
    Find<Label>("HiddenFree").SetActive(false);
    EXPECT_EQ(TextOf("Mixed"), "(Так / Ні");

    // Language codes are matched by exact case, so "EN" is refused and the language stays as it
    // was.
    EXPECT_THROW(Find<LanguageSwitcher>().SetLanguage("EN"), ArgumentError);
    Find<LanguageSwitcher>().SetLanguage("en");
    EXPECT_EQ(TextOf("Keyed"), "Yes");
    EXPECT_EQ(TextOf("Mixed"), "(Yes / No");
    EXPECT_EQ(TextOf("Sent"), "Back");
    EXPECT_EQ(TextOf("Hidden"), "No");
    Find<Label>("HiddenFree").SetActive(true);
    EXPECT_EQ(TextOf("HiddenFree"), "No") << "a free agent shown again after the change";
    EXPECT_EQ(Find<Input>("Field").placeholderLabel->Text(), "Next");
    EXPECT_EQ(DialogueManager::Instance()->Language(), "en") << "the conversations follow too";

    // A new key fills the label inside the call, in the language now chosen.
    Find<LabelLocalizer>("Sent").SetLocalizationKey("Close");
    EXPECT_EQ(TextOf("Sent"), "Close");
}

TEST_F(LocalizationTest, ABossRefillsOnlyItsOwnLocalizers)
{
    // Two bosses share the scene: the first has "Underling" below it, the second serves free
    // agents only. The debug flag makes each refill of "Underling" write a log line that can be
    // counted.
    Load(R"(
        SceneObject {
            objectName: "Own"
            LabelLocalizerBoss {}
            Label { objectName: "Underling"; LabelLocalizer { localizationKey: "Yes"; showMinorDebugLog: true } }
        }
        SceneObject { LabelLocalizerBoss { globalGetKey: true; affects: LabelLocalizerBoss.FreeAgentsOnly } }
        Label { objectName: "Free"; LabelLocalizer { localizationKey: "No"; freeAgent: true } })");
    const auto refillsOn = [this](SupportedLanguages language) {
        // The log keeps growing, so a change is measured as the difference between two counts.
        const auto count = [this] {
            return std::ranges::count(Log().Lines(LogSeverity::Info), "'Underling' changing text, underling");
        };
        const auto before = count();
        SetLanguage(language);
        return count() - before;
    };

    // One refill of the two goes away when the label's own boss is disabled. A third would mean
    // that the free agents' boss had touched it too.
    EXPECT_EQ(refillsOn(en), 2);
    EXPECT_EQ(TextOf("Free"), "No");
    Find<LabelLocalizerBoss>("Own").SetEnabled(false);
    EXPECT_EQ(refillsOn(ru), 1);
    EXPECT_EQ(TextOf("Underling"), "Да");

    auto& free = Find<LabelLocalizer>("Free");
    // Tying the free agent to a boss, here the disabled one, makes its next refill throw.
    free.MyBossField = &Find<LabelLocalizerBoss>("Own");
    EXPECT_THROW(free.FillText(), InvalidOperationError);
}

TEST_F(LocalizationTest, ShowsTheObjectOfTheLanguageOrElseTheDefaultOne)
{
    Load(R"(
        SceneObject { id: ukrainian; objectName: "uk" }
        SceneObject { id: english; objectName: "en" }
        RawObjectLocalizer {
            localizedObjects: [LocalizedObject { language: "uk"; target: ukrainian },
                               LocalizedObject { language: "en"; target: english },
                               LocalizedObject { language: "ru" }]
        })");
    // French has no object in the list and Russian has one without a target; both fall back to the
    // Ukrainian object. English comes before each of them, so the fallback has to switch objects
    // and cannot pass by leaving things as they were.
    for (const auto& [language, showsEnglish] : {std::pair{en, true}, {fr, false}, {en, true}, {ru, false}}) {
        SetLanguage(language);
        EXPECT_EQ(Find("en").IsActive(), showsEnglish) << EnumName(language);
        EXPECT_EQ(Find("uk").IsActive(), !showsEnglish) << EnumName(language);
    }
    EXPECT_TRUE(Log().Contains("Please setup target for 'ru' language."));
}

TEST_F(LocalizationTest, TranslatesCodedLogMessages)
{
    OpenAppServices();
    // The text is chosen by the code in front of the colon; the English remainder is replaced.
    // French has no text of its own here and gives the Ukrainian one.
    const qel3::LogArgs message("e_QEL_00018: registration failed");
    SetLanguage(en);
    EXPECT_EQ(qel3::AbstractLogsLocalization::Instance()[message], "Enter a username.");
    SetLanguage(fr);
    EXPECT_EQ(qel3::AbstractLogsLocalization::Instance()[message], "Введи ім’я користувача.");
}

TEST_F(SceneTest, TheVersionLabelKeepsWhatItShows)
{
    // m_label points by id at the label that holds the component, so the same text can be read
    // from both. It is put together as "v" + "qel0.075" + "_12_" + the program's own version.
    Load(R"(
        Label { id: text; objectName: "Version"
            VersionUILabel { m_label: text; prefix: "v"; bundlesVersion: "12" } })");
    RunFor(50ms);
    const auto& version = Find<VersionUILabel>("Version");
    EXPECT_EQ(version.FinalString(), "vqel0.075_12_" + OwnVersion());
    EXPECT_EQ(Find<Label>("Version").Text(), version.FinalString());
}

} // namespace
} // namespace orbisk::test
