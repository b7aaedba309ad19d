/*
 * Checks how LocaleProvider finds dictionaries in a folder, picks a language and looks up texts.
 * Most tests write small XML files into a temporary folder and read them through Open, while the
 * last one reads the shipped locales and compares them with the English file.
 */
#include "hub/accounts/sign_in/locale_provider.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

class LocaleProviderTest : public RuntimeTest {
protected:
    void AddFile(const std::string& name, const std::string& xml)
    {
        std::filesystem::create_directories(TempPath() / "locales");
        WriteFileAtomically(TempPath() / "locales" / name, xml);
    }

    void AddLanguage(const std::string& code, const std::string& lines = {})
    {
        AddFile(code + ".xml", R"(<?xml version="1.0"?><Dictionary code=")" + code + R"(">)" + lines + "</Dictionary>");
    }

    // The order matters: the scan reads the folder set just before it, and the language is picked
    // from what the scan found. Calling it again rescans with the same provider.
    LocaleProvider& Open(const std::string& code)
    {
        provider.SetFolder(TempPath() / "locales");
        provider.GenerateLanguages();
        provider.SetLanguage(code);
        return provider;
    }

    std::string Selected() const { return provider.Language() ? provider.Language()->Code() : "none"; }

    LocaleProvider provider;
};

TEST_F(LocaleProviderTest, FallsBackToEnglishThenToTheFirstLanguage)
{
    struct Row {
        std::vector<std::string> files;
        std::string requested;
        std::string selected;
        bool warns;
    };
    // Case counts in a code: asking for "en" with "EN" present still selects "EN", but with a
    // complaint in the log.
    const Row rows[] = {
        {{"en", "uk"}, "uk", "uk", false}, {{"en", "uk"}, "de", "en", true}, {{"ru"}, "de", "ru", true},
        {{"EN", "uk"}, "en", "EN", true},  {{}, "uk", "none", true},
    };
    for (const Row& row : rows) {
        // Files of the previous row would otherwise be found again. The row without files ends up
        // with no folder at all, since AddFile is what creates it.
        std::filesystem::remove_all(TempPath() / "locales");
        for (const std::string& code : row.files)
            AddLanguage(code);
        const auto complaints = [&] {
            return Log().Lines(LogSeverity::Warning).size() + Log().Lines(LogSeverity::Error).size();
        };
        // The log keeps growing from row to row, so a row is judged by whether the count rises.
        const std::size_t before = complaints();
        Open(row.requested);
        EXPECT_EQ(Selected(), row.selected) << row.requested;
        EXPECT_EQ(complaints() > before, row.warns) << row.requested;
    }
    // This relies on the last row of the table, which leaves no language selected.
    EXPECT_EQ(provider.GetText("auth_login_header_text"), "Language not set!");
}

TEST_F(LocaleProviderTest, ReadsTheFirstAttributesAndTheJoinedText)
{
    // The attributes' names are not read, only their order; escaped markup reaches the rich labels as markup.
    AddFile("uk.xml", R"(<Dictionary lang="uk" extra="en">
        <Line id="greeting" other="ignored">Привіт, <b>учню</b>!</Line>
        <Line id="bold">&lt;b&gt;Увага&lt;/b&gt;</Line>
        <Line id="greeting">Second</Line>
        <Note id="note">Not a line</Note>
    </Dictionary>)");
    auto& locales = Open("uk");
    EXPECT_EQ(Selected(), "uk");
    // Of the two "greeting" lines the first one wins, and the repeat is reported in the log as
    // "twice".
    EXPECT_EQ(locales.GetText("greeting"), "Привіт, учню!");
    EXPECT_EQ(locales.GetText("bold"), "<b>Увага</b>");
    EXPECT_EQ(locales.GetText("note"), "!KEY_MISSING! >> note");
    EXPECT_TRUE(Log().Contains("twice"));
}

TEST_F(LocaleProviderTest, SkipsWhatHasNoRootAndListsAWrongRootWithoutKeys)
{
    AddFile("a.xml", "no xml at all");
    AddFile("b.xml", R"(<Words code="en"><Line key="a">A</Line></Words>)");
    auto& locales = Open("en");
    // The one language is b.xml: its root has the wrong name but carries a code, so it is listed,
    // and its line is not read.
    ASSERT_EQ(locales.Languages().size(), 1U);
    EXPECT_TRUE(Log().Contains("Invalid .xml file in AuthenticationLocales folder"));
    EXPECT_EQ(locales.GetText("a"), "!KEY_MISSING! >> a");
}

TEST_F(LocaleProviderTest, TheShippedLocalesHaveEveryKeyOfTheEnglishOne)
{
    const auto shipped = std::filesystem::path(ORBISK_SIGN_IN_LOCALES);
    provider.SetFolder(shipped);
    provider.GenerateLanguages();
    std::vector<std::string> keys;
    const auto english = TryReadFile(shipped / "en.xml");
    ASSERT_TRUE(english);
    // The search text key=" is five signs long, so the value starts at at + 5 and runs to the next
    // quote. For key="a" found at 0 the closing quote is at 6, and the length is 6 - 0 - 5 = 1.
    for (std::size_t at = english->find("key=\""); at != std::string::npos; at = english->find("key=\"", at + 1))
        keys.push_back(english->substr(at + 5, english->find('"', at + 5) - at - 5));
    // Without a lower bound, a search that found no keys would let the loops below pass with
    // nothing compared.
    ASSERT_GT(keys.size(), 62U);
    for (const std::string code : {"uk", "en", "ru"}) {
        provider.SetLanguage(code);
        // A missing language would fall back to English, which has the keys, so the selection is
        // checked first.
        ASSERT_EQ(Selected(), code);
        for (const std::string& key : keys)
            EXPECT_FALSE(provider.GetText(key).starts_with("!KEY_MISSING!")) << code << " " << key;
    }
}

} // namespace
} // namespace orbisk::test
