// Comments and votes on a lesson, through the API alone, against the school server.

#include "connection/events/events_sender.h"
#include "core/service/container_requests.h"
#include "data/catalogue/tutoring/lessons.h"
#include "data/player/public_items.h"
#include "data/player/user_single_vote_info.h"
#include "data/schools/duty_request_payload.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "profile/comments/comment_container.h"
#include "profile/comments/container_comentator.h"
#include "profile/votes/vote_info.h"
#include "profile/votes/voting_data.h"
#include "profile/votes/voting_details.h"
#include "support/profile/profile_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
namespace demo = school::demo;
using Status = CommentPayload::Status;
using testing::UnorderedElementsAre;

class FeedbackTest : public ProfileTest {
public:
    // Asks the server again on each call and builds a new container from the answer, so a later
    // call shows counts that have changed since. It works signed out as well as signed in.
    std::shared_ptr<LessonContainer> Lesson()
    {
        const auto request = ContainerRequests::Get(demo::LessonUuid("volcanoes_intro"));
        GetAuth().Send(request);
        EXPECT_TRUE(RunUntil([&] { return request->Response() != nullptr; }));
        return Make<LessonContainer>(request->Response()->Text());
    }

    /// Follows a thread and keeps what it tells.
    struct Thread {
        // Subscribes before the test calls Load, so no report is missed. The handlers hold this
        // object's address, so a Thread must stay where it was made while the commentator can
        // still call them.
        explicit Thread(const std::shared_ptr<IComentator>& commentator) : comments(commentator)
        {
            comments->OnSingleCommentLoaded.Add(
                &listener, [this](CommentContainer& c) { loaded.push_back(c.Payload()->Index()); });
            comments->OnSingleCommentUpdated.Add(
                &listener, [this](CommentContainer& c) { updated.push_back(c.Payload()->Index()); });
            // Progress reports come during the load too; only those marked as finished are
            // counted, so 1 means that one load has ended.
            comments->OnCommentsLoadingProgressUpdated.Add(
                &listener, [this](const auto& progress) { finished += progress.Finished ? 1 : 0; });
            comments->OnCommentSent.Add(&listener,
                                        [this](const CommentSentArgs& sent) { acknowledged.push_back(sent.EventUID); });
        }

        std::string Text(int index) const { return comments->GetComment(index)->Payload()->SourceText(); }

        Owner listener;
        std::shared_ptr<IComentator> comments;
        // Indexes in the order of arrival, which the tests do not rely on.
        std::vector<int> loaded;
        std::vector<int> updated;
        std::vector<std::string> acknowledged;
        int finished = 0;
    };
};

TEST_F(FeedbackTest, APupilReadsTheThreadAndBothOfTwoQuickCommentsArrive)
{
    SignInAndLoad();
    const auto lesson = Lesson();
    Thread thread(lesson->GetCommentator());
    // The number of comments and their owners are known before Load; until then a placeholder
    // stands at each index that has not come.
    ASSERT_EQ(thread.comments->Count(), 4);
    EXPECT_TRUE(thread.comments->GetComment(2)->IsPlaceholder());
    EXPECT_EQ(thread.comments->GetComment(2)->OwnerLogin(), "excel");

    thread.comments->Load();
    ASSERT_TRUE(RunUntil([&] { return thread.finished == 1; }));
    Settle();
    // Settle leaves time for late reports, so four entries here also show that no comment was
    // reported twice.
    EXPECT_THAT(thread.loaded, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(thread.comments->GetComment(1)->OwnerLogin(), demo::PUPIL);
    EXPECT_TRUE(thread.comments->IsEditable(1));
    EXPECT_FALSE(thread.comments->IsEditable(0));
    EXPECT_FALSE(thread.comments->IsRemovable(3, demo::TEACHER));
    // An index past the end throws; it is not answered with false.
    EXPECT_THROW(thread.comments->IsEditable(9), std::exception);

    // Add returns the UID of the event that carries the comment, and OnCommentSent later names the
    // same UID. The second comment is sent without waiting for the first.
    const std::string first = thread.comments->Add("Is it hotter than an oven?");
    const std::string second = thread.comments->Add("And than the Sun?");
    // The pupil's own comments come back as loaded ones: four from before and two new make six.
    ASSERT_TRUE(RunUntil([&] { return thread.loaded.size() == 6; }));
    Settle();
    EXPECT_THAT(thread.acknowledged, UnorderedElementsAre(first, second));
    EXPECT_EQ(thread.comments->Count(), 6);
    EXPECT_THAT((std::vector{thread.Text(4), thread.Text(5)}),
                UnorderedElementsAre("Is it hotter than an oven?", "And than the Sun?"));
    // Either comment may have taken index 4, so the text decides. The indexes 4 and 5 add up to 9,
    // which gives the other one.
    const int oven = thread.Text(4) == "Is it hotter than an oven?" ? 4 : 5;
    const int sun = 9 - oven;

    // An edit comes back through the comment's own push.
    thread.updated.clear();
    thread.comments->Edit(oven, "Is it hotter than a stove?");
    ASSERT_TRUE(RunUntil([&] { return !thread.updated.empty(); }));
    EXPECT_EQ(thread.updated, std::vector{oven});
    EXPECT_EQ(thread.Text(oven), "Is it hotter than a stove?");

    thread.comments->Remove(sun);
    // A removed comment keeps its index and changes its status, so the indexes of the others do
    // not shift.
    ASSERT_TRUE(RunUntil([&] { return thread.comments->GetComment(sun)->CurrentStatus() == Status::Removed; }));
    EXPECT_FALSE(thread.comments->IsRemovable(sun, demo::TEACHER));

    thread.comments->Dispose();
    Settle();
    // Disposing of the thread also ends its watch on the server, which shows in the request log.
    EXPECT_FALSE(Server().Requests("/unwatch/").empty());
}

TEST_F(FeedbackTest, AThreadWhoseNewestCommentsAreMissingStopsAskingForThem)
{
    SignInAndLoad();
    const auto lesson = Lesson();
    Server().ClearLogs();
    Thread thread(lesson->GetCommentator());
    // Index 5 now exists in the thread, while the server holds only 0 to 3.
    thread.comments->Init(5);
    thread.comments->Load();
    // The load has to finish although some of the comments never come; waiting for all of them
    // would hang here.
    ASSERT_TRUE(RunUntil([&] { return thread.finished == 1; }));
    Settle();
    EXPECT_THAT(thread.loaded, UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(thread.comments->GetComment(5)->IsPlaceholder());
    // A few attempts are allowed, but the number must stay bounded: a thread that asked again
    // after each empty answer would pass three while Settle runs.
    EXPECT_LE(Server().Requests("payload__type=17").size(), 3);
}

TEST_F(FeedbackTest, APupilSeesTheCountsAndHerOwnVoteAndVotesAgain)
{
    const auto signedOut = Lesson()->GetVotingData();
    ASSERT_TRUE(signedOut);
    EXPECT_EQ(signedOut->MyVote(), VoteType::Unknown);
    // Without a user the vote is refused with an empty result, so there is no event UID to wait
    // for.
    EXPECT_FALSE(signedOut->Vote(VoteType::Like));

    SignInAndLoad();
    const auto voting = Lesson()->GetVotingData();
    EXPECT_EQ(voting->GetVotesCount(VoteType::Like), 2);
    EXPECT_EQ(voting->GetVotesCount(VoteType::Dislike), 1);
    EXPECT_EQ(voting->MyVote(), VoteType::Like);

    const auto details = voting->Details();
    // Both calls give the same object, so what is loaded through one is seen through the other.
    EXPECT_EQ(details, voting->Details());
    ASSERT_TRUE(Load(*details));
    // Two likes and one dislike make the three votes listed.
    EXPECT_EQ(details->Votes()->VotesCount(), 3);

    std::vector<std::string> handled;
    const Owner listener;
    // The sender is shared by the whole client, so this hears of each event the server handles.
    // Subscribing before the vote makes sure that its answer is not missed.
    EventsSender::Instance().OnEventHandledByServer.Add(
        &listener, [&](const EventData& event) { handled.push_back(event.UID()); });
    const auto uid = voting->Vote(VoteType::Dislike);
    ASSERT_TRUE(uid);
    ASSERT_TRUE(RunUntil([&] { return !handled.empty(); }));
    EXPECT_EQ(handled, std::vector{*uid});
    // The lesson is fetched anew, and the one dislike from before has become two.
    EXPECT_EQ(Lesson()->GetVotingData()->GetVotesCount(VoteType::Dislike), 2);
    // The older voting object learns of the new vote too, without being fetched again.
    ASSERT_TRUE(RunUntil([&] { return Public().VotesData()->IsReady() && voting->MyVote() == VoteType::Dislike; }));
}

// Starts from a default value, so when Deserialize takes nothing from the text, the defaults are
// what is written.
template <class Value>
std::string ReadAndWritten(std::string_view text)
{
    Value value;
    value.Deserialize(ParseJson(text));
    return WriteJson(value.Serialize());
}

TEST(VoteFormsTest, EachIsWrittenAsItIsReadAndAnotherVersionLeavesItAsItWas)
{
    // Each row carries its own instance of the template, which lets one table cover several types.
    // Keys are written in a fixed order whatever the order read, a number such as 5 is kept as it
    // is, and an "sv" other than 0 leaves the defaults.
    const struct {
        std::string (*readAndWritten)(std::string_view);
        std::string_view text;
        std::string_view written;
    } rows[] = {
        {ReadAndWritten<VoteInfo>, R"({"sv":0,"un":"ann","t":-1})", R"({"sv":0,"un":"ann","t":-1})"},
        {ReadAndWritten<VoteInfo>, R"({"t":5,"un":"ann","sv":0})", R"({"sv":0,"un":"ann","t":5})"},
        {ReadAndWritten<VoteInfo>, R"({"sv":1,"un":"ann","t":1})", R"({"sv":0,"un":"","t":0})"},
        {ReadAndWritten<VotingResultInfo>, R"({"sv":0,"type":1,"value":7})", R"({"sv":0,"type":1,"value":7})"},
        {ReadAndWritten<VotingResultInfo>, R"({"sv":2,"type":1,"value":7})", R"({"sv":0,"type":0,"value":0})"},
        {ReadAndWritten<UserSingleVoteInfo>, R"({"sv":0,"uuid":"l","vote":-1})", R"({"sv":0,"uuid":"l","vote":-1})"},
        {ReadAndWritten<UserSingleVoteInfo>, R"({"sv":1,"uuid":"l","vote":-1})", R"({"sv":0,"uuid":"","vote":0})"},
        {ReadAndWritten<DutyRequestPayload::HistoryItem>,
         R"({"message":"no","author":"iryna","date":90000,"status":3,"sv":0})",
         R"({"sv":0,"status":3,"date":90000,"author":"iryna","message":"no"})"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.readAndWritten(row.text), row.written) << row.text;

    // A vote is read whole or not at all.
    VoteInfo vote("ann", VoteType::Like);
    // The text names another user but lacks "t", so reading throws, and the name already held must
    // not have been replaced by then.
    EXPECT_ANY_THROW(vote.Deserialize(ParseJson(R"({"sv":0,"un":"bob"})")));
    EXPECT_EQ(vote.Username(), "ann");
    // A word where a number belongs throws; it does not turn into 0.
    EXPECT_ANY_THROW(ReadAndWritten<UserSingleVoteInfo>(R"({"sv":0,"uuid":"l","vote":"like"})"));
}

} // namespace
} // namespace orbisk::test
