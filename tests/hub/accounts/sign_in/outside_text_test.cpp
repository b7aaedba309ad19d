/*
 * Checks how the sign-in treats text that comes from outside: addresses to open, and the names,
 * phones and owners of schools. Web addresses are followed as far as the fake package bridge,
 * which records what would have opened; the school tests call the record, the view and the model
 * directly.
 */
#include "data/schools/school_data_payload.h"
#include "hub/accounts/sign_in/locale_provider.h"
#include "hub/accounts/sign_in/school_select_screen.h"
#include "hub/accounts/sign_in/web_link.h"
#include "platform/json/json.h"
#include "support/fake_package_bridge.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

using OutsideTextTest = RuntimeTest;

TEST_F(OutsideTextTest, OnlyWebPagesOpenInTheBrowser)
{
    const auto bridge = FakePackageBridge::Install();
    // The last entry has a web scheme but no host, and that is refused too.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://scan", "", "https://"})
        EXPECT_FALSE(SignIn::OpenWebAddress(refused)) << refused;
    EXPECT_TRUE(SignIn::OpenWebAddress("https://school.example/terms?lang=uk"));
    EXPECT_TRUE(SignIn::OpenWebAddress("HTTP://127.0.0.1:8080/builds/"));
    // Comparing the whole list also proves that no refused address reached the bridge, and that
    // accepted ones arrive unchanged, capitals included.
    EXPECT_EQ(bridge->openedUrls,
              (std::vector<std::string>{"https://school.example/terms?lang=uk", "HTTP://127.0.0.1:8080/builds/"}));
}

TEST_F(OutsideTextTest, ASchoolsTextsShowLetterForLetter)
{
    LocaleProvider locales;
    locales.SetFolder(ORBISK_SIGN_IN_LOCALES);
    locales.GenerateLanguages();
    locales.SetLanguage("en");

    SchoolRecord school;
    school.Name = "Lion <img src=\"https://tracker.example/a.png\"> Gymnasium";
    school.City = "Lviv";
    // The headings keep their own markup while the school's values are escaped. Fields without a
    // value leave out their heading as well, so an empty record gives an empty text.
    EXPECT_EQ(SchoolSelectView::SchoolInfo(school, locales),
              "<b>Name</b>\nLion &lt;img src=&quot;https://tracker.example/a.png&quot;&gt; Gymnasium\n\n"
              "<b>City</b>\nLviv\n\n");
    EXPECT_EQ(SchoolSelectView::SchoolInfo(SchoolRecord{}, locales), "");
}

TEST_F(OutsideTextTest, ASchoolWithoutAPhoneShowsNoPhone)
{
    // Starting from a serialized payload keeps the other keys present, so the phone is the one
    // thing that differs between the two readings.
    Json json = qel3::SchoolDataPayload().Serialize();
    AsObject(json)["phone"] = "+380 44 000 00 01";
    SchoolRecord school;
    school.SetByPayload(*Make<qel3::SchoolDataPayload>(json));
    EXPECT_EQ(school.PhoneNumber, "+380 44 000 00 01");

    // A payload without a phone reads as the reader's error mark, which is no number to show.
    EraseKey(json, "phone");
    school.SetByPayload(*Make<qel3::SchoolDataPayload>(json));
    EXPECT_EQ(school.PhoneNumber, "");
}

TEST_F(OutsideTextTest, SchoolsFollowTheOrderOfTheirOwners)
{
    const auto record = [](std::string owner, std::string name) {
        auto school = std::make_shared<SchoolRecord>();
        school->IsLoaded = true;
        school->OwnerLogin = std::move(owner);
        school->Name = std::move(name);
        return school;
    };
    // The owners' list sets the order: bohdan's B1 comes before anna's schools, and A1 and A2 keep
    // their order among themselves. "stranger" is not in the list, so S is dropped, and with an
    // empty list nothing remains.
    const auto ordered = SchoolSelectModel::OrderByOwners(
        {record("anna", "A1"), record("bohdan", "B1"), record("stranger", "S"), record("anna", "A2")},
        {"bohdan", "anna"});
    std::vector<std::string> names;
    for (const auto& school : ordered)
        names.push_back(school->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"B1", "A1", "A2"}));
    EXPECT_TRUE(SchoolSelectModel::OrderByOwners({record("anna", "A1")}, {}).empty());
}

} // namespace
} // namespace orbisk::test
