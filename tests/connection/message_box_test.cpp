/*
 * Tests sending, receiving and caching of messages, and the payload's own serialization. In
 * MessageBoxTest the test answers each request by hand, which allows broken pages, late answers
 * and failures at a chosen step; the service tests carry messages between real sign-ins and across
 * a restart. Received messages are read back by topic through Chat, and errors while receiving are
 * counted in m_errors.
 */
#include "connection/messages/message_box.h"

#include "support/core/core_test.h"
#include "support/scoped_environment.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using Stage = MessageSengingErrorArgs::ErrorStage;

// Looked up at every call, so no test holds a reference across RestartClient.
MessageBox& Box()
{
    return *MessageBox::Instance();
}

std::shared_ptr<MessagePayload> Note(const char* text)
{
    return Make<MessagePayload>(false, MessageType::IM, Json(text), "chat");
}

std::vector<std::string> Chat()
{
    std::vector<std::string> texts;
    const auto messages = Box().Item("chat").value();
    for (const auto& message : messages)
        texts.push_back(JsonToText(*message->Payload()->Content()));
    return texts;
}

class MessageBoxTest : public CoreTest {
protected:
    MessageBoxTest()
    {
        Server().SignIn("ann");
        Server().SetIsCachingEnabled(true);
        Box().OnReceivingError.Add(this, [this] { ++m_errors; });
    }

    /// A message whose text is its uuid.
    static JsonObject Message(const char* uuid, int day = 1)
    {
        JsonObject envelope = Envelope(uuid, Note(uuid)->Serialize(), 14);
        // The day sets the message's age, on which the sync date and the choice of what to cache
        // depend. It is padded to two digits: day 1 gives 2020-04-01.
        envelope["last_modified"] = fmt::format("2020-04-{:02}T08:15:00.5Z", day);
        return envelope;
    }

    int m_errors = 0;
};

TEST_F(MessageBoxTest, AFailedSendNamesItsStage)
{
    std::vector<Stage> stages;
    Box().OnSendingError.Add(this, [&](const MessageSengingErrorArgs& error) { stages.push_back(error.Stage); });
    Box().Send(Note("hi"), "bob");
    // An answer that is no container fails the first stage. The second send gets a proper
    // container and then loses its push request, which fails the next stage.
    Server().Answer("not a container");
    Box().Send(Note("hi"), "bob", {"a", "b"});
    EXPECT_THAT(Server().SentRequests().back().request->Fields(), testing::Contains(testing::Pair("watchdogs", "a,b")));
    Server().Answer(WriteJson(Message("m")));
    Server().Drop("containers/m/push/");
    EXPECT_THAT(stages, ElementsAre(Stage::ContainerCreating, Stage::ContainerPushing));

    // Built before the logout, so that the exception can come only from Send.
    const auto note = Note("hi");
    Server().Logout();
    EXPECT_THROW(Box().Send(note, "bob"), AuthenticationError);
}

TEST_F(MessageBoxTest, ReceivingKeepsGoodPagesAndAsksOnInUtc)
{
    // In POSIX notation EET-2 lies two hours ahead of UTC. If local time leaked into the query,
    // the second one would ask from 10:15 instead of 08:15.
    const ScopedEnvironment zone{"TZ", "EET-2"};
    Box().Receive();
    // Only one receive may run at a time.
    EXPECT_THROW(Box().Receive(), InvalidOperationError);
    EXPECT_FALSE(Box().Item("chat"));
    Server().AnswerTo(
        "payload__type=14&last_modified__gt=1970-01-01T00:00:00",
        PageText({Message("a", 30), Envelope("spam", 5, 14), Message("b")}, 9, "https://school.test/more/"));
    // The second page fails, but "a" and "b" of the first are kept, without the unreadable "spam",
    // and the sync date moves on to the newest of them.
    Server().AnswerTo("more", "", 500);
    EXPECT_EQ(m_errors, 1);

    Box().Receive();
    Server().AnswerTo("last_modified__gt=2020-04-30T08:15:00",
                      PageText({Message("a", 30)}, 9, "https://evil.test/more/"));
    // The next page lies on another host and is not requested; that counts as the second error.
    // The repeated "a" is not added twice.
    EXPECT_EQ(Server().WaitingCount(), 0u);
    EXPECT_EQ(m_errors, 2);
    EXPECT_EQ(Log().TakeExceptions().size(), 1u);
    EXPECT_THAT(Chat(), ElementsAre("a", "b"));
}

TEST_F(MessageBoxTest, TheNextUserSeesNothingOfTheLast)
{
    Box().Receive();
    Server().Answer(PageText({Message("a")}));
    // Still unanswered when the session breaks. Its answer comes after bob has signed in and must
    // not reach his box.
    Box().Receive();
    Server().BreakSession();
    Server().SignIn("bob");
    Server().Answer(PageText({Message("late")}));
    EXPECT_TRUE(Chat().empty());
    // The sync date starts over, so bob's first request won't skip his older messages.
    EXPECT_EQ(Box().LastSyncDate(), DateTime(1970, 1, 1));
}

TEST_F(MessageBoxTest, TheCacheKeepsTheNewestAndItsLoadStopsAtAFailure)
{
    // The cache can't be written before it has been loaded.
    EXPECT_THROW(Box().UpdateCache(), InvalidOperationError);
    Box().LoadCache();
    Box().Receive();
    Server().Answer(PageText({Message("b", 2), Message("d", 4), Message("a", 1), Message("c", 3)}));
    // Of days 1 to 4 the newest three stay, so "a" is left out although it came after "d".
    Box().SetCacheSize(3);
    Box().UpdateCache();

    Server().Logout();
    Server().SignIn("ann");
    Box().LoadCache();
    // The first target is the earlier receive; the cached messages are then requested from newest
    // to oldest.
    EXPECT_THAT(Server().Targets(), ElementsAre(testing::_, "containers/d/", "containers/c/", "containers/b/"));
    Server().Answer(WriteJson(Message("d")));
    Server().Drop();
    Server().Answer(WriteJson(Message("b")));
    // The request for "c" failed, so the load ends there and "b" is not taken over, although it
    // was answered.
    EXPECT_THAT(Chat(), ElementsAre("d"));
    EXPECT_EQ(Box().LastSyncDate().Day(), 4);

    Box().ClearCache();
    Box().LoadCache();
    // With an empty cache there is nothing to request, so the load is over at once.
    EXPECT_FALSE(Box().IsCacheLoading());
}

TEST_F(MessageBoxTest, ATopicHasOneReaderWhichNeverSeesWithheldContent)
{
    const auto reader =
        MessagePayload::OnDeserializeMessage::Unowned([](const Json& json) { return As<int>(json) * 2; });
    MessagePayload::AddDeserializator("sum", reader);
    EXPECT_THROW(MessagePayload::AddDeserializator("sum", reader), TopicConflictException);

    MessagePayload sent(false, MessageType::Command, Json(21), "sum");
    EXPECT_EQ(sent.ToJson(),
              R"({"sv":0,"was_read":false,"sso":false,"type":1,"content":21,"sender":"ann","topic":"sum"})");
    // The reader doubles the parsed content: 21 becomes 42.
    EXPECT_EQ(std::any_cast<int>(Make<MessagePayload>(sent.ToJson())->DeserializedContent()), 42);
    // With SSO set, the round trip yields neither raw content nor a value from the reader.
    sent.SetSSO(true);
    const auto withheld = Make<MessagePayload>(sent.ToJson());
    EXPECT_FALSE(withheld->Content() || withheld->DeserializedContent().has_value());
}

using MessageBoxServiceTest = ServiceTest;

TEST_F(MessageBoxServiceTest, AMessageReachesAClassmateOnceAndSurvivesARestart)
{
    SignIn();
    int sent = 0;
    Box().OnSent.Add(this, [&] { ++sent; });
    Box().Send(Note("Привіт"), school::demo::CLASSMATE);
    Box().Send(Note("secret"), school::demo::TEACHER);
    Settle();
    EXPECT_EQ(sent, 2);
    SignOut();

    SignIn(school::demo::CLASSMATE);
    GetAuth().SetIsCachingEnabled(true);
    Box().LoadCache();
    int received = 0;
    Box().OnReceived.Add(this, [&] { ++received; });
    // The second round finds nothing new, so the message is counted once. The note to the teacher
    // never shows up here.
    for (int round = 0; round < 2; ++round) {
        Box().Receive();
        Settle();
    }
    EXPECT_EQ(received, 1);
    ASSERT_THAT(Chat(), ElementsAre("Привіт"));
    // Marked as read before the cache is written, so that the mark is stored with the message.
    Box().Item("chat").value()[0]->Payload()->Read();
    Box().UpdateCache();
    Settle();

    RestartClient();
    SignIn(school::demo::CLASSMATE);
    GetAuth().SetIsCachingEnabled(true);
    // Nothing is received after the restart, so the message and its read mark can come only from
    // the cache.
    Box().LoadCache();
    Settle();
    const auto message = Box().Item("chat").value()[0]->Payload();
    EXPECT_EQ(message->Sender(), school::demo::PUPIL);
    EXPECT_TRUE(message->WasRead());
}

} // namespace
} // namespace orbisk::test
