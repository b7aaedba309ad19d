/*
 * Pins the JSON forms and lookup rules of the value types: localized strings, user data,
 * translation tables and versioned descriptions. Most tests parse a JSON text, look up or change
 * something, and compare the text written back character by character, so the order of keys is
 * part of what is checked. Errors are told apart by type, because a missing key, a wrong kind of
 * value and an impossible version are reported differently. One test measures the heap instead, to
 * keep the memory cost of a localized string bounded.
 */
#include "core/files/remote_file_data.h"
#include "core/values/complex_description.h"
#include "core/values/translations.h"
#include "core/values/user_data.h"
#include "platform/errors.h"
#include "support/heap_in_use.h"
#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using namespace std::string_literals;
using ValuesTest = test::RuntimeTest;

TEST_F(ValuesTest, ALocalizedStringFallsBackToItsDefault)
{
    // An unfilled string answers with an empty text for "uk" but with "no translation" for a
    // language it does not hold. The constructor from a text files that text under "uk" as well as
    // making it the default.
    EXPECT_EQ(LocalizedString()["en"], "no translation");
    EXPECT_EQ(LocalizedString()["uk"], "");
    EXPECT_EQ(LocalizedString("A").ToJson(), R"({"sv":0,"default":"A","dict":{"uk":"A"}})");

    // A "default" key inside the dictionary is not taken as a language: its "B" is gone from the
    // output, and the outer "A" serves for the missing "uk". Setting "ru" keeps its first place,
    // while the new "de" goes to the end.
    LocalizedString text(ParseJson(R"({"sv":0,"default":"A","dict":{"ru":"R","default":"B","en":"C"}})"));
    EXPECT_EQ(text["uk"], "A");
    EXPECT_EQ(text["en"], "C");
    text.Set("de", "D");
    text.Set("ru", "S");
    EXPECT_EQ(text.ToJson(), R"({"sv":0,"default":"A","dict":{"ru":"S","en":"C","de":"D"}})");

    EXPECT_THROW(text.Deserialize(R"({"sv":0,"default":"A"})"), KeyNotFoundError);
    EXPECT_THROW(text.Deserialize(R"({"sv":0,"default":"A","dict":{"en":null}})"), InvalidCastError);
}

TEST_F(ValuesTest, ALocalizedStringKeepsItsDefaultWhenTheTranslationWithTheSameTextChanges)
{
    const std::string same = "A text long enough to be kept apart from its string";
    LocalizedString text(
        ParseJson(fmt::format(R"({{"sv":0,"default":"{0}","dict":{{"uk":"U","en":"{0}","zh-Hant-TW":"Z"}}}})", same)));
    // Copied before the changes and checked after them, so any text still shared between the two
    // objects in a way that lets a change leak would show.
    const LocalizedString copy = text;
    // First the default loses its equal translation, then "uk" becomes equal to it. Neither step
    // may alter the default or the other languages.
    text.Set("en", "E");
    text.Set("uk", same);
    text.Set("ru", "R");

    EXPECT_EQ(text.Default(), same);
    EXPECT_EQ(text["fr"], same);
    EXPECT_EQ(text["en"], "E");
    EXPECT_EQ(text["zh-Hant-TW"], "Z");
    EXPECT_EQ(
        text.ToJson(),
        fmt::format(R"({{"sv":0,"default":"{0}","dict":{{"uk":"{0}","en":"E","zh-Hant-TW":"Z","ru":"R"}}}})", same));
    EXPECT_THAT(copy.Languages(), ElementsAre("uk", "en", "zh-Hant-TW"));
    EXPECT_EQ(copy["en"], same);
    EXPECT_EQ(copy["uk"], "U");

    // The same rule for a string made from one text: "uk" and the default both start as "A", and
    // only "uk" may become "B".
    LocalizedString first("A");
    first.Set("uk", "B");
    EXPECT_EQ(first.Default(), "A");
    EXPECT_EQ(first["uk"], "B");
}

TEST_F(ValuesTest, ALocalizedStringGivesBackEveryTextOfEveryLanguageAsItCame)
{
    // Empty texts beside others, texts of many bytes a letter, a default of its own and one shared with the last.
    const std::string longText(300, 'x');
    for (const std::string& source :
         {R"({"sv":0,"default":"Д","dict":{"uk":"","en":"Capitals","ru":"Столицы мира","zh-Hant-TW":""}})"s,
          R"({"sv":0,"default":"Столиці","dict":{"en":"","uk":"Столиці"}})"s,
          fmt::format(R"({{"sv":0,"default":"","dict":{{"uk":"{0}","en":"","ru":"{0}!"}}}})", longText)}) {
        SCOPED_TRACE(source);
        const Json json = ParseJson(source);
        const LocalizedString text(json);
        // Filled by assignment over an existing empty string, so assignment is held to the same
        // results as construction from JSON.
        LocalizedString assigned;
        assigned = text;
        for (const LocalizedString* each : std::array<const LocalizedString*, 2>{&text, &assigned}) {
            for (const auto& entry : AsObject(json.at("dict")))
                EXPECT_EQ((*each)[entry.key()], entry.value().as_string());
            EXPECT_EQ(each->Default(), json.at("default").as_string());
            // None of the sources has "fr", so the default must come back, even the empty one of
            // the third source.
            EXPECT_EQ((*each)["fr"], json.at("default").as_string());
            EXPECT_EQ(each->ToJson(), WriteJson(json));
        }
    }
}

TEST_F(ValuesTest, ALocalizedStringsDefaultChangesAlone)
{
    // The default shares its place with an equal translation: changing it must leave that translation as it was.
    LocalizedString text(ParseJson(R"({"sv":0,"default":"Столиці","dict":{"uk":"Столиці","en":"Capitals"}})"));
    text.SetDefault("Capitals of the world");
    EXPECT_EQ(text["uk"], "Столиці");
    EXPECT_EQ(text["en"], "Capitals");
    EXPECT_EQ(text["fr"], "Capitals of the world");
    EXPECT_EQ(
        text.ToJson(),
        WriteJson(ParseJson(R"({"sv":0,"default":"Capitals of the world","dict":{"uk":"Столиці","en":"Capitals"}})")));
}

TEST_F(ValuesTest, ALocalizedStringOfANewerVersionIsReadOnlyIfItsTableAllowsIt)
{
    // The string itself writes version 0. A version 1 text is read when its "mt" table gives 1 for
    // the key "1"; with 7 there, or with no table, it is passed over without an exception and the
    // old text stays.
    const std::pair<const char*, std::string> rows[] = {
        {R"({"sv":1,"mt":{"0":0,"1":1},"default":"New","dict":{"en":"New"}})", "New"},
        {R"({"sv":1,"mt":{"0":0,"1":7},"default":"New","dict":{"en":"New"}})", "Old"},
        {R"({"sv":1,"default":"New","dict":{"en":"New"}})", "Old"},
    };
    for (const auto& [json, read] : rows) {
        LocalizedString text("Old");
        text.Deserialize(json);
        EXPECT_EQ(text["en"], read) << json;
    }
}

TEST_F(ValuesTest, ALocalizedStringHeldCostsLittleMoreThanItsCharacters)
{
    // Payloads hold these by the hundred thousand at a large school.
    constexpr int COUNT = 10'000;
    const Json json = ParseJson(R"({"sv":0,"default":"Geography","dict":{"uk":"Geography"}})");
    std::vector<LocalizedString> texts;
    texts.reserve(COUNT);
    // Measured after the reserve, so the vector's buffer is not in the difference; the size of the
    // object itself, which lies in that buffer, is added by hand below.
    const std::int64_t before = test::HeapBytesInUse();
    for (int made = 0; made < COUNT; ++made)
        texts.emplace_back(json);
    // Its pointer inline, and one block of the text, its code and their ends: 40 bytes; 111 on a payload's base.
    EXPECT_LE(sizeof(LocalizedString) + (test::HeapBytesInUse() - before) / COUNT, 56u);
}

TEST_F(ValuesTest, UserDataHoldsTextsInOrder)
{
    UserData data;
    // The null becomes an empty text, and setting "b" again keeps it ahead of "a".
    data.SetRawCopy(ParseJson(R"({"b":"1","a":null})"));
    data.Set("b", "2");
    EXPECT_EQ(data["b"], "2");
    EXPECT_EQ(WriteJson(data.RawCopy()), R"({"b":"2","a":""})");
    EXPECT_THROW(data["c"], KeyNotFoundError);

    // An empty array is accepted as no entries at all, while an array with an element is refused
    // like a number in place of a text.
    data.SetRawCopy(JsonArray());
    EXPECT_EQ(WriteJson(data.RawCopy()), "{}");
    EXPECT_THROW(data.SetRawCopy(ParseJson(R"({"n":5})")), InvalidCastError);
    EXPECT_THROW(data.SetRawCopy(ParseJson("[1]")), InvalidCastError);
}

TEST_F(ValuesTest, TranslationsKeepEqualNumbersOfDifferentTablesApart)
{
    const Translations& texts = Translations::Instance();
    EXPECT_EQ(texts[DutyLevel{203}]["ru"], "Ученик");
    // The number 600 appears in two tables with different texts, so the type of the key has to
    // choose the table.
    EXPECT_EQ(texts[DutyLevel{600}]["fr"], "School director");
    EXPECT_EQ(texts[TicketStatusType{600}]["uk"], "Скасовано");
    EXPECT_EQ(texts[DutyRequestStatusType{1}]["uk"], "Обробляється");
    EXPECT_EQ(texts[ContainerType{1020}]["en"], "Lesson");
    EXPECT_EQ(texts[ViewStatusType{100}]["uk"], "Переглянуто");
    // An unknown duty level gets a placeholder text, whereas an unknown view status throws.
    EXPECT_EQ(texts[DutyLevel{999}]["uk"], "немає перекладу");
    EXPECT_THROW(texts[ViewStatusType{1}], KeyNotFoundError);
}

std::string DescriptionText(int version, std::string_view tail)
{
    // The tail is put straight after the last fixed value, so it must be empty or begin with its
    // own comma.
    return fmt::format(
        R"({{"sv":{},"name":{},"description":{},"detailed_description":{},"number":4,"icon_name":"i"{}}})", version,
        LocalizedString("N").ToJson(), LocalizedString("D").ToJson(), LocalizedString("DD").ToJson(), tail);
}

TEST_F(ValuesTest, EveryVersionOfADescriptionIsWrittenBackAsTheNewest)
{
    constexpr auto PICTURE = R"(,"texture":{"sv":0,"type":1,"uuid":"abc"})";
    constexpr auto NO_PICTURE = R"(,"texture":null)";
    // The rows are read one after another into the same object, so their order matters. Version 0
    // leaves the texture alone, and the second row therefore still writes the picture taken from
    // the first. Version 2 without a texture clears it, as does a null in version 1.
    const struct {
        int version;
        const char *read, *written;
    } steps[] = {{1, R"(,"texture":"abc")", PICTURE},
                 {0, NO_PICTURE, PICTURE},
                 {2, "", NO_PICTURE},
                 {2, PICTURE, PICTURE},
                 {1, NO_PICTURE, NO_PICTURE}};

    ComplexDescription description;
    for (const auto& step : steps) {
        description.Deserialize(DescriptionText(step.version, step.read));
        EXPECT_EQ(description.ToJson(), DescriptionText(2, step.written)) << step.version << step.read;
    }
    EXPECT_EQ(description.DetailedDescription().Default(), "DD");
    // A negative version is refused with an exception, unlike the older versions 0 and 1, which
    // are converted.
    EXPECT_THROW(description.Deserialize(DescriptionText(-1, "")), InvalidOperationError);
}

} // namespace
} // namespace orbisk::qel3
