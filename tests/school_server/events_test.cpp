/*
 * Sends the school server the events a client raises, from purchases and comments to saved games,
 * and checks what they change and what is pushed in return. A refused event is still answered with
 * 200, so Send looks for the refusal in the server's own log. The effects are then read back from
 * the containers, for the new pupil through Value and Updated. What the tests need besides, such
 * as a balance or progress in a task, they set on the server directly.
 */
#include "school_server/test_device.h"

#include <gmock/gmock.h>

namespace orbisk::school {
namespace {

using namespace testing;
using test::Device;

struct SchoolEventsTest : Test {
    // Returns a copy, so a value read before an event stays as it was.
    Json Value(const char* name) const { return server.Get(demo::NEW_PUPIL, name).value; }
    // Looks the container up when called, so it has to exist by then; the checks call this after
    // the event that changes it.
    std::string Updated(const char* name) const
    {
        return "CONTAINER_UPDATED:" + server.Get(demo::NEW_PUPIL, name).uuid;
    }

    /// Whether the event had its effect.
    bool Send(Device& device, const char* key, const Json& parameter)
    {
        EXPECT_EQ(device.Event(key, parameter).status, 200);
        // The newest log entry belongs to the event just sent, because the tests send one at a
        // time.
        return server.Events().back().refusal.empty();
    }
    bool Buy(const char* goods, int count = 1)
    {
        return Send(pupil, "0016_general_buy", {{"uuid", demo::GoodsUuid(goods)}, {"count", count}});
    }
    // An empty group stands for joining the school without one, which is what no_group then says.
    std::string AskToJoin(const char* school, const char* group = "")
    {
        Send(pupil, "0025_general_assign_duty_to_me",
             {{"username", ""},
              {"school", school},
              {"group", group},
              {"no_group", !*group},
              {"subject", 0},
              {"duty_level", 203},
              {"prev_duty_uuid", ""},
              {"history", JsonArray()}});
        // The pupil may have asked before, so the last match is taken as the new request. The
        // search names the user directly, so demo::NEW_PUPIL has to be taras.
        return server.Find("payload__type=28&payload__value__username=taras").back().uuid;
    }
    // In the tests 2 approves a request and 4 withdraws it.
    bool Resolve(Device& device, const std::string& request, int resolution)
    {
        return Send(device, "0026_general_resolve_duty_request",
                    {{"uuid", request}, {"resolution", resolution}, {"message", "so"}, {"exp_date", 0}});
    }

    SchoolServer server;
    Device pupil{server, demo::NEW_PUPIL};
    Device teacher{server, demo::TEACHER};
};

TEST_F(SchoolEventsTest, APurchaseDebitsDeliversAndReportsInOrder)
{
    server.SetBalance(demo::NEW_PUPIL, "SCH", 100);
    // Pushed hands over what has gathered and starts afresh, so this drops the messages caused by
    // setting the balance.
    pupil.Pushed();
    EXPECT_TRUE(Buy("compass_sch"));
    // The order is checked, not just the content: the money first, the delivered item next, then
    // the report of success and at the end the note that the event was handled. The underscore
    // lets one push through unchecked.
    EXPECT_THAT(pupil.Pushed(),
                ElementsAre(Updated("8013_money_accounts"), _, Updated("8000_items"),
                            EndsWith(R"("success":true,"paysystem":"Hollent"}})"), HasSubstr("0000_event_handled")));
    EXPECT_EQ(Read<std::string>(Value("8000_items").at_pointer("/content/0"), "uuid"), demo::ItemUuid("compass"));
    EXPECT_TRUE(Buy("hint_sch", 2));
    // Of the 100, the compass and two hints took 60 together; the last outgoing transaction must
    // record the same remainder.
    EXPECT_EQ(server.Balance(demo::NEW_PUPIL, "SCH"), 40);
    EXPECT_EQ(server.Find("type=22&owner__username=taras&payload__value__is_out=true").back().value.at("ballance"), 40);

    pupil.Pushed();
    // Among these are a compass the pupil already has, a negative count and goods that don't
    // exist. The huge count is aimed at overflow: at a price of 10 the total of 4'294'967'300
    // would wrap to 4 in 32 bits and look affordable.
    const std::pair<const char*, int> refused[] = {{"compass_sch", 1},        {"balloon_sch", 1}, {"hint_sch", -1},
                                                   {"hint_sch", 429'496'730}, {"sun_hat_dmd", 1}, {"unknown", 1}};
    for (const auto& [goods, count] : refused) {
        EXPECT_FALSE(Buy(goods, count)) << goods;
        EXPECT_THAT(pupil.Pushed(), ElementsAre(HasSubstr(R"("success":false)"), HasSubstr("0000_event_handled")));
    }
    // The hat was refused in the loop above; experience in subject 12 is what the test adds before
    // it can be bought.
    server.AddExperience(demo::NEW_PUPIL, 12, 50);
    EXPECT_TRUE(Buy("sun_hat_dmd"));
}

TEST_F(SchoolEventsTest, ATaskRunsThroughItsSubtasksToRewardsThatPayOnce)
{
    const std::string task = server.AssignTask(demo::NEW_PUPIL, demo::TaskUuid("europe"));
    // The two calls name the same task differently, first by the uuid AssignTask returned and then
    // by that of the demo task. Both must count, which leaves two containers with SUCCESS.
    server.AdvanceTask(demo::NEW_PUPIL, task);
    server.AdvanceTask(demo::NEW_PUPIL, demo::TaskUuid("europe"));
    EXPECT_THAT(server.Find("payload__type=8&owner__username=taras&payload__value__status=SUCCESS"), SizeIs(2));
    pupil.Pushed();

    // This third step finishes the task itself: it leaves the list of open tasks, joins the done
    // ones, and brings experience and a reward, pushed in that order.
    server.AdvanceTask(demo::NEW_PUPIL, task);
    EXPECT_THAT(pupil.Pushed(),
                ElementsAre(_, "CONTAINER_UPDATED:" + task, Updated("8001_tasks"), Updated("8004_done_tasks"),
                            Updated("0004_experience"), Updated("8002_rewards")));
    EXPECT_EQ(Value("8001_tasks").at("content"), JsonArray());
    // The 30 points appear twice, under subject 12 and under -14, the root they add up in.
    EXPECT_EQ(Value("0004_experience").at("content"), ParseJson(R"([
        {"sv": 0, "study_subject_id": 12, "value": 30, "game": "orbisk"},
        {"sv": 0, "study_subject_id": -14, "value": 30, "game": "orbisk"}])"));
    // Finishing again would pay again. Called on the server itself, the refusal arrives as an
    // exception instead of a log entry.
    EXPECT_THROW(server.CompleteTask(demo::NEW_PUPIL, task), Refusal);
    server.AddExperience(demo::NEW_PUPIL, 0, 5); // "All subjects" has no root to add up in.
    EXPECT_EQ(Value("0004_experience").at_pointer("/content/2"),
              ParseJson(R"({"sv": 0, "study_subject_id": 0, "value": 5, "game": "orbisk"})"));
    EXPECT_THAT(Value("0004_experience").at("content").as_array(), SizeIs(3));

    const JsonObject reward{{"id", 0}};
    // Looking at a reward marks it but doesn't claim it, so the first claim below still works. The
    // second is refused, and the balance shows a single payment.
    Send(pupil, "0009_general_view_own_reward", reward);
    EXPECT_EQ(Value("8002_rewards").at_pointer("/content/0/viewed"), true);
    EXPECT_TRUE(Send(pupil, "0003_general_get_reward", reward));
    EXPECT_FALSE(Send(pupil, "0003_general_get_reward", reward));
    EXPECT_EQ(server.Balance(demo::NEW_PUPIL, "SCH"), 25);
}

TEST_F(SchoolEventsTest, DutyRequestsAreApprovedAtOnceOrByATeacher)
{
    // Nobody resolves this request: the open school approves it on its own, so it already has
    // status 2 when it is read.
    const Json open = server.Get(AskToJoin(demo::OPEN_SCHOOL)).value;
    EXPECT_EQ(open.at("status"), 2);
    EXPECT_EQ(open.at("school_name"), "Harbour Lyceum");
    AskToJoin(demo::SCHOOL, demo::GROUP);
    EXPECT_EQ(Value("index_container").at_pointer("/info/group"), "6-A");

    const std::string canceled = AskToJoin(demo::LOCKED_SCHOOL);
    // Pupils can't approve their own request but can withdraw it, and after that the teacher can't
    // approve it either. The approval at the end therefore needs a new request.
    EXPECT_FALSE(Resolve(pupil, canceled, 2));
    EXPECT_TRUE(Resolve(pupil, canceled, 4));
    EXPECT_FALSE(Resolve(teacher, canceled, 2));
    EXPECT_EQ(server.Get(canceled).value.at_pointer("/history/1/status"), 4);
    EXPECT_FALSE(HasKey(Value("index_container").at("no_group_levels"), demo::LOCKED_SCHOOL));

    EXPECT_TRUE(Resolve(teacher, AskToJoin(demo::LOCKED_SCHOOL), 2));
    EXPECT_TRUE(HasKey(Value("index_container").at("no_group_levels"), demo::LOCKED_SCHOOL));
}

TEST_F(SchoolEventsTest, CommentsAreNumberedAndGuarded)
{
    const std::string lesson = demo::LessonUuid("oceans_intro");
    // The teacher writes first, so her comment gets index 0 and the pupil's index 1; at(0) and
    // at(1) below rely on this order.
    for (Device* author : {&teacher, &pupil}) {
        Send(*author, "0010_general_comment_add", {{"object", lesson}, {"text", "first"}, {"userinfo", nullptr}});
    }
    EXPECT_EQ(pupil.Get("containers/" + lesson + "/").Parsed().at_pointer("/payload/comment_max_index"), 1);
    const auto comments = server.Find("payload__value__object=" + lesson);
    const Json teachers = {{"uuid", comments.at(0).uuid}, {"text", "second"}};
    const Json pupils = {{"uuid", comments.at(1).uuid}, {"text", "second"}};
    // Owning the lesson lets the teacher remove the pupil's comment but not rewrite it.
    EXPECT_FALSE(Send(teacher, "0012_general_comment_edit", pupils));
    EXPECT_FALSE(Send(pupil, "0011_general_comment_remove", teachers));
    EXPECT_TRUE(Send(pupil, "0012_general_comment_edit", pupils));
    EXPECT_TRUE(Send(teacher, "0011_general_comment_remove", pupils)); // She owns the lesson.
    // The removed comment is still found, with its edited text: removal sets its status to 4 and
    // doesn't delete it.
    EXPECT_THAT(server.Find("payload__value__index=1&payload__value__text=second&payload__value__status=4"), SizeIs(1));
}

TEST_F(SchoolEventsTest, AVoteReplacesTheVotersEarlierOne)
{
    server.Put({.uuid = "ab12"});
    for (const int vote : {1, -1}) {
        Send(pupil, "0020_general_vote", {{"uuid", "ab12"}, {"vote", vote}});
    }
    const Json voting = pupil.Get("containers/ab12/").Parsed().at("voting");
    // The second vote takes back the first: the row for 1 falls to 0 but stays in the list.
    EXPECT_EQ(voting.at("content"),
              ParseJson(R"([{"sv": 0, "type": 1, "value": 0}, {"sv": 0, "type": -1, "value": 1}])"));
    EXPECT_EQ(server.Get(Read<std::string>(voting, "details")).value.at("content"),
              ParseJson(R"([{"sv": 0, "un": "taras", "t": -1}])"));
    // The pupil's own votes are grouped by the start of the uuid, here ab12 under p_ab, and hold
    // just the latest vote.
    EXPECT_EQ(Value("0027_votes").at("content"), ParseJson(R"({"p_ab": [{"sv": 0, "uuid": "ab12", "vote": -1}]})"));
}

TEST_F(SchoolEventsTest, CredentialsAndSavesAreOverwritten)
{
    Send(pupil, "0007_general_change_credentials", ParseJson(R"({"public": {"first_name": "A", "second_name": "B"},
                                                                 "private": {"email": "a@b.example"}})"));
    // One event feeds two containers: the public part goes to the profile, the private part to the
    // credentials.
    EXPECT_EQ(Value("index_container").at_pointer("/info/second_name"), "B");
    EXPECT_EQ(Value("8014_credentials").at("email"), "a@b.example");

    // This key shares its number with the logout, which would end the pushes.
    for (const int stars : {3, 0}) {
        pupil.Pushed();
        Send(pupil, "0002_orbisk_saveData_sent", JsonObject{{"stars", stars}});
        EXPECT_EQ(Value("002b_orbisk_save").at("stars"), stars);
        EXPECT_THAT(pupil.Pushed(), ElementsAre(Updated("002b_orbisk_save"), _));
    }
    // A null parameter fails the request itself, so Send, which expects a 200, can't be used here.
    // The save keeps the 0 from the loop.
    EXPECT_EQ(pupil.Event("0002_orbisk_saveData_sent", nullptr).status, 400);
    EXPECT_EQ(Value("002b_orbisk_save").at("stars"), 0);
}

} // namespace
} // namespace orbisk::school
