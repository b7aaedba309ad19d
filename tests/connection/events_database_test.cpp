/*
 * Checks the wire form of the events that the client makes for the server: the key, the quiet flag
 * and the JSON of the parameter. The factory functions give EventData objects, which are written
 * out and compared with exact text, so the order of members counts as well. Other tests cover
 * arguments that are refused and parameters that can be read back. Nothing is sent here.
 */
#include "connection/events/events_database.h"

#include "connection/events/general_params.h"
#include "core/containers/meta_payload.h"
#include "platform/errors.h"
#include "platform/time/date_time.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace EventsDatabase;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes itself as {"x":1}, which makes it easy to see where a passed object ends up in a
// parameter.
struct Sample : IJsonWritable {
    Json Serialize() const override { return JsonObject{{"x", 1}}; }
};

using EventsDatabaseTest = RuntimeTest;

TEST_F(EventsDatabaseTest, AnEventHasItsWireFormAndAUidOfItsOwn)
{
    const EventData event = GeneralLogout();
    // The usual UUID text in lower case: groups of 8, 4, 4, 4 and 12 hex digits.
    EXPECT_THAT(event.UID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Two events of one kind must still differ in UID, because the sender matches acknowledgements
    // by it.
    EXPECT_NE(event.UID(), GeneralLogout().UID());
    // The UID changes with each event, so the expected text takes it from the event itself.
    EXPECT_EQ(event.ToJson(), R"({"sv":1,"key":"0002_general_logout","uid":")" + event.UID() +
                                  R"(","parameter":{},"quiet":true,"debug_mode":false})");
}

TEST_F(EventsDatabaseTest, EachEventCarriesWhatTheServerReads)
{
    // The parameter is compact JSON, compared letter by letter. The quiet column is true up to key
    // 0028 and false from 0029 on.
    struct Row {
        EventData event;
        std::string key;
        bool quiet;
        std::string parameter;
    };
    // Some factories take the object itself and others a pointer from Make, so the rows use both.
    const Sample x;
    // Enumerations go out as numbers, and Canceled is 4 for a duty request but 600 for a ticket.
    // January 2, 1970 is one day after the epoch: 24 * 60 * 60 = 86400 seconds. The avatar's
    // parameter is an array of one string, with its quote escaped. Two factories share key 0016,
    // and only uuid or tournament_uuid tells their events apart.
    const Row rows[] = {
        {GetGeneralGetRewardEventData(7), "0003_general_get_reward", true, R"({"sv":1,"id":7})"},
        {GeneralViewItem("u", true), "0004_general_view_item", true, R"({"sv":0,"uuid":"u","viewed":true})"},
        {GetGeneralChangeConfig(Make<Sample>()), "0005_general_change_config", true, R"({"x":1})"},
        {GetGeneralChangeAvatar("u\""), "0006_general_change_avatar", true, R"(["u\""])"},
        {GetGeneralChangeCredentials(x, general_params::GeneralCreateVellacadTeacherProfileParam()),
         "0007_general_change_credentials", true, R"({"sv":0,"private":{"x":1},"public":{"sv":0}})"},
        {GetGeneralMessageWasRead("u"), "0008_general_message_was_read", true, R"({"sv":0,"uuid":"u"})"},
        {GetGeneralViewOwnReward(0), "0009_general_view_own_reward", true, R"({"sv":0,"id":0})"},
        {GetGeneralCommentAdd("u", "hi"), "0010_general_comment_add", true,
         R"({"text":"hi","userinfo":null,"object":"u","sv":0})"},
        {GetGeneralCommentRemove("u"), "0011_general_comment_remove", true, R"({"sv":0,"uuid":"u"})"},
        {GetGeneralCommentEdit("u", "hi"), "0012_general_comment_edit", true, R"({"sv":0,"uuid":"u","text":"hi"})"},
        {GetGeneralBuy("u", 2), "0016_general_buy", true, R"({"sv":0,"uuid":"u","count":2})"},
        {GetTournamentBuy("u"), "0016_general_buy", true, R"({"sv":0,"tournament_uuid":"u"})"},
        {GetGeneralEditQuestion(x, "u"), "0018_general_edit_question", true,
         R"({"sv":0,"uuid":"u","question":{"x":1}})"},
        {GetGeneralRemoveQuestion("u"), "0019_general_remove_question", true, R"({"sv":0,"uuid":"u"})"},
        {GetGeneralVote("u", VoteType{-1}), "0020_general_vote", true, R"({"sv":0,"uuid":"u","vote":-1})"},
        {GetGeneralAddSchool("ann"), "0022_general_add_school", true, R"({"sv":0,"admin":"ann"})"},
        {GetGeneralRemoveSchool("ann"), "0023_general_remove_school", true, R"({"sv":0,"admin":"ann"})"},
        {GetGeneralPatchSchool(Make<Sample>()), "0024_general_patch_school", true, R"({"x":1})"},
        {GetGeneralResolveDutyRequest("", DutyRequestStatusType::Canceled, DateTime(1970, 1, 2), "u"),
         "0026_general_resolve_duty_request", true,
         R"({"sv":0,"message":"","resolution":4,"exp_date":86400,"uuid":"u"})"},
        {GetGeneralAddQuestion(MetaPayload(ContainerType::QEL3Question, JsonObject{{"x", 1}})),
         "0028_general_add_question", true, R"({"type":1030,"value":{"x":1}})"},
        {GetGeneralMakeTicket(Make<Sample>()), "0029_general_make_ticket", false,
         R"({"sv":0,"content":{"x":1},"school":""})"},
        {GetGeneralChangeTicketStatus("u", TicketStatusType::Canceled), "0030_general_change_ticket_status", false,
         R"({"uuid":"u","target_status":600})"},
        {GetGeneralCreateContentAssociatedGoods("u", x), "0031_general_create_content_associated_goods", false,
         R"({"sv":0,"uuid":"u","price":{"x":1}})"},
        {GetGeneralLessonQuizPassed("u", 80), "0032_general_lesson_quiz_passed", false,
         R"({"sv":0,"uuid":"u","progress":80})"},
        {GetGeneralChangeForeignPassword("ann", "p"), "0033_general_change_foreign_password", false,
         R"({"sv":0,"target_user":"ann","password":"p"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.event.Key(), row.key);
        EXPECT_EQ(row.event.Quiet(), row.quiet);
        // Only the parameter is taken out of the event, because the whole text would hold a UID
        // that the table can't know.
        EXPECT_EQ(WriteJson(Member(row.event.Serialize(), "parameter")), row.parameter);
        EXPECT_THAT(AllKnownEvents(), testing::Contains(row.key));
    }
    // The 25 rows use 24 different keys, so the list also holds events that the table doesn't
    // build. Adding a known event means raising this number.
    EXPECT_EQ(AllKnownEvents().size(), 49u);
}

TEST_F(EventsDatabaseTest, BadArgumentsAreRefusedByName)
{
    // Builds a matcher that calls the given lambda itself and looks for the text anywhere in the
    // message. Another exception type fails the check.
    const auto refused = [](const char* text) { return ThrowsMessage<InvalidOperationError>(HasSubstr(text)); };
    EXPECT_THAT([] { EventData("", "{}"); }, refused("null or empty. Parameter name = key"));
    EXPECT_THAT([] { EventData("k", ""); }, refused("null or empty. Parameter name = parameter"));
    EXPECT_THAT([] { GetGeneralChangeConfig(nullptr); }, refused("x_00004"));
    // The table above accepts 0, so -1 is the nearest id that is refused.
    EXPECT_THAT([] { GetGeneralViewOwnReward(-1); }, refused("less than 0. Parameter name = id"));
    EXPECT_THAT([] { GetGeneralCommentEdit("u", ""); }, refused("sourceText"));

    // The constructor refuses only empty text. Malformed JSON gets through it and throws when the
    // event is written, away from the place where it was made.
    const EventData broken("k", "{not json");
    EXPECT_THROW(broken.ToJson(), FormatError);

    // An unknown resolution is noted in the log but doesn't throw, unlike the arguments above.
    GetGeneralResolveDutyRequest("", DutyRequestStatusType::Unknown, 0, "u");
    EXPECT_TRUE(Log().Contains("Parameter name = resolution"));
}

TEST_F(EventsDatabaseTest, OnlySomeParametersReadBack)
{
    general_params::GeneralGetRewardParam reward;
    reward.Deserialize(R"({"sv":1,"id":5})");
    // This text has sv 0 and leaves the value alone, so 5 stays. The text before it has sv 1, as
    // the reward event itself writes, and is read.
    reward.Deserialize(R"({"sv":0,"id":6})");
    EXPECT_EQ(reward.Value(), 5);
    // This parameter can be written but not read: it throws instead of quietly keeping its old
    // value.
    EXPECT_THROW(general_params::TournamentBuyParam("u").Deserialize(R"({"sv":0})"), NotImplementedError);
}

} // namespace
} // namespace orbisk::test
