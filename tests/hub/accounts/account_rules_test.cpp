/*
 * Checks the rules behind the account pages: names, passwords and email addresses, the start
 * message read from a server container, and the rounding and order used on the school page. Most
 * tests call one function with fixed input and compare the text key, flag or list that comes back,
 * where a null key means that no rule is broken. Only the row test loads a scene, because its
 * rounding function lives in the QML component.
 */
#include "hub/accounts/login/username_check.h"
#include "hub/accounts/profile/change_profile_panel_ui.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/accounts/welcome/start_user_message.h"
#include "platform/json/json.h"
#include "support/scene/scene_test.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

struct NameCase {
    std::string name;
    // Null when the name is accepted.
    const char* expected;
};

TEST(AccountRulesTest, TheFirstBrokenRuleOfANameNamesItsText)
{
    // The upper limit is tested on both sides: 31 letters are too many and 30 pass. A capital
    // letter or a leading digit is refused, while a digit or an underscore further on is fine.
    const NameCase cases[] = {
        {"", "registration_error_login_min"},
        {"o", "registration_error_login_min"},
        {std::string(31, 'a'), "registration_error_login_max"},
        {"Olena", "registration_error_login_invalid_character"},
        {"1olena", "registration_error_login_invalid_character"},
        {"olena_2", nullptr},
        {std::string(30, 'a'), nullptr},
    };
    for (const NameCase& row : cases) {
        const char* key = UsernameErrorKey(row.name);
        // Building a std::string from a null pointer is undefined, so null becomes empty text on
        // both sides before they are compared. The name is printed to tell the rows apart.
        EXPECT_EQ(key ? std::string(key) : "", row.expected ? std::string(row.expected) : "") << row.name;
    }
}

// The length is checked before the rest: "abc" is reported as too short, while "123456" is long
// enough and fails as too easy. Likeness ignores case, so OLENA1 matches olena, and it is also
// found backwards: "xanelo" ends in olena reversed.
TEST(AccountRulesTest, ANewPasswordMustBeLongHardAndUnlikeTheName)
{
    EXPECT_STREQ(NewPasswordErrorKey("olena", ""), "registration_error_password_min");
    EXPECT_STREQ(NewPasswordErrorKey("olena", "abc"), "registration_error_password_min");
    EXPECT_STREQ(NewPasswordErrorKey("olena", "123456"), "registration_error_password_easy");
    EXPECT_STREQ(NewPasswordErrorKey("olena", "OLENA1"), "registration_error_password_like_username");
    EXPECT_STREQ(NewPasswordErrorKey("olena", "xanelo"), "registration_error_password_like_username");
    EXPECT_EQ(NewPasswordErrorKey("olena", "globe123"), nullptr);
}

// The refused addresses each lack one part: text before the dot, text after it, the dot itself, or
// the at sign. More than one dot after the at sign is allowed.
TEST(AccountRulesTest, AnAddressNeedsADotWithTextOnBothSidesAfterTheFirstAt)
{
    EXPECT_TRUE(ChangeProfilePanelUI::CheckIsCorrectEmail("a@b.c"));
    EXPECT_TRUE(ChangeProfilePanelUI::CheckIsCorrectEmail("olena@school.example.org"));
    EXPECT_FALSE(ChangeProfilePanelUI::CheckIsCorrectEmail("olena@.org"));
    EXPECT_FALSE(ChangeProfilePanelUI::CheckIsCorrectEmail("olena@school."));
    EXPECT_FALSE(ChangeProfilePanelUI::CheckIsCorrectEmail("olena@school"));
    EXPECT_FALSE(ChangeProfilePanelUI::CheckIsCorrectEmail("olena.school.org"));
    EXPECT_FALSE(ChangeProfilePanelUI::CheckIsCorrectEmail(""));
}

TEST(AccountRulesTest, TheEmailFilterDropsEachOfItsEightCharacters)
{
    // The input holds each dropped character once: space, semicolon, hash, percent, caret, colon,
    // double quote and single quote. The at sign and the dot stay, since an address needs them.
    EXPECT_EQ(ChangeProfilePanelUI::FilterEmail("o l;e#n%a^:@\"s'.ua"), "olena@s.ua");
    EXPECT_EQ(ChangeProfilePanelUI::FilterEmail("olena@s.ua"), "olena@s.ua");
}

// The container's id appears only as the last part of the url. The type stands before the value
// here, which the order check on the written payload depends on.
constexpr char MESSAGE[] = R"({
    "url": "https://school.test/containers/4f1c0de2a9b84c0e9d1b7e6a5c4b3a21/",
    "payload": {"type": 108, "value": {"show": true, "show_once": true, "application": "common",
        "title": {"sv": 0, "default": "Hello", "dict": {"uk": "Привіт"}},
        "description": {"sv": 0, "default": "Read me", "dict": {}}}}
})";

TEST(StartUserMessageTest, AMessageIsReadFromItsContainerAndPutAwayUnderTheNewType)
{
    StartUserMessage message;
    ASSERT_TRUE(message.Deserialize(ParseJson(MESSAGE)));
    EXPECT_EQ(message.UUID(), "4f1c0de2a9b84c0e9d1b7e6a5c4b3a21");
    EXPECT_TRUE(message.ShowOnce());
    EXPECT_EQ(message.Title()["uk"], "Привіт");
    // The dictionary has no Russian entry, so the default text is returned.
    EXPECT_EQ(message.Title()["ru"], "Hello");

    const std::string payload = message.SeserializePayloadWtihNewType(-108);
    // A line break shows that the payload is written in indented form and not on one line.
    EXPECT_NE(payload.find('\n'), std::string::npos);
    // The value comes first in the written text although the type came first in the text that was
    // read. A missing type would also pass this comparison, but the check of its number below
    // would catch it.
    EXPECT_LT(payload.find("\"value\""), payload.find("\"type\""));
    const Json written = ParseJson(payload);
    EXPECT_EQ(Member(written, "type").as_int64(), -108);
    EXPECT_EQ(Member(Member(written, "value"), "application").as_string(), "common");
    EXPECT_TRUE(Member(Member(written, "value"), "show_once").as_bool());
}

TEST(StartUserMessageTest, ARecordThatLacksAKeyIsRefusedAndChangesNothing)
{
    StartUserMessage message;
    ASSERT_TRUE(message.Deserialize(ParseJson(MESSAGE)));
    Json record = ParseJson(MESSAGE);
    // Removes a single key deep in the record and leaves the rest valid, so the refusal can only
    // come from that key.
    record.as_object()["payload"].as_object()["value"].as_object().erase("show_once");
    EXPECT_FALSE(message.Deserialize(record));
    EXPECT_EQ(message.UUID(), "4f1c0de2a9b84c0e9d1b7e6a5c4b3a21");
    EXPECT_FALSE(message.Deserialize(ParseJson(R"({"payload": {}})")));
    // Parsed afresh, because the earlier record has already lost a key and would be refused for
    // that reason.
    record = ParseJson(MESSAGE);
    // The key is present but holds text where an object is expected, which is refused just like a
    // missing key.
    record.as_object()["payload"].as_object()["value"].as_object()["title"] = "not a text";
    EXPECT_FALSE(message.Deserialize(record));
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

// Sets only the name and the type; the other fields keep the defaults of ServerInfo.
std::shared_ptr<ISchoolItemPreview> Server(std::string name, qel3::ServerType type)
{
    qel3::ServerInfo info;
    info.Name = std::move(name);
    info.Type = type;
    return std::make_shared<SchoolItemPreview>(info);
}

TEST_F(SceneTest, ARowOfTheSchoolPageRoundsItsHeightHalfToEven)
{
    // The layout puts the content on whole units; a height that comes in between is rounded half to even.
    Load(R"(MembershipRow { objectName: "Row"; Item { implicitHeight: 40 } })");
    Step();
    QQuickItem& row = Find<QQuickItem>("Row");
    // The content is 40 high, so the row adds 30 around it.
    EXPECT_EQ(row.height(), 70);
    // 20.5 goes down to 20 and 21.5 up to 22, both to the even neighbour; 21.4 and 21.6 go to the
    // nearest. For -0.5 a result of negative zero also passes, since it compares equal to 0.
    for (const auto& [height, rounded] : {std::pair{20.5, 20}, {21.5, 22}, {21.4, 21}, {21.6, 22}, {-0.5, 0}}) {
        QVariant result;
        // Calls the QML function by name. The assertion matters because an unset result reads as
        // 0, which would pass for -0.5.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(&row, "halfEven", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, height)));
        EXPECT_EQ(result.toDouble(), rounded) << height;
    }
}

TEST(SchoolSelectorTest, ListedLocalServersComeFirstThenListedWorldOnesThenLocalThenTheRest)
{
    using qel3::ServerType;
    // Given out of order on purpose, so that returning the list unchanged would fail. Tessek is
    // the local type here, and Undefined falls under the rest.
    const std::vector previews = {Server("gone world", ServerType::World), Server("listed world", ServerType::World),
                                  Server("gone local", ServerType::Tessek), Server("odd", ServerType::Undefined),
                                  Server("listed local", ServerType::Tessek)};
    // Whether a server is listed is decided by the caller's function, here from the start of its
    // name, so the sorting needs no real list. Being listed outweighs the type: a listed world
    // server comes before an unlisted local one.
    const auto sorted = SchoolSelectorPanelUI::Sorted(
        previews, [](const qel3::ServerInfo& server) { return server.Name.starts_with("listed"); });
    std::vector<std::string> names;
    for (const auto& preview : sorted)
        names.push_back(preview->SchoolName());
    EXPECT_THAT(names, testing::ElementsAre("listed local", "listed world", "gone local", "gone world", "odd"));
}

} // namespace
} // namespace orbisk::test
