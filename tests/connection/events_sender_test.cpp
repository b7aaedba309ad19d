/*
 * Follows events from the sender to the server and on to their acknowledgement, which comes apart
 * from the HTTP answer, as a pushed script message that holds the event's UID. EventsSenderTest
 * gives each answer and acknowledgement by hand and so chooses their order, while
 * EventsServiceTest runs against the school's test server and waits for reports. Both write down
 * what the sender announces as lines such as "sent a", under names that the tests give to their
 * events.
 */
#include "connection/events/events_sender.h"

#include "connection/events/events_database.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "core/log/debugger.h"
#include "core/log/qel_exception.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "support/core/core_test.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Writes down what the sender reports of the events made by `Named`.
template <class Fixture>
class SenderFixture : public Fixture {
protected:
    // Not done in this class's constructor, since the derived fixtures call it at different
    // moments: one in its own constructor, the other in ProvideServices.
    void Watch()
    {
        Note(Sender().OnEventEnqueued, "queued ");
        Note(Sender().OnEventSent, "sent ");
        Note(Sender().OnEventSendingFailed, "failed ");
        Note(Sender().OnEventHandledByServer, "handled ");
    }

    static EventsSender& Sender() { return EventsSender::Instance(); }

    // Must come before the event is sent, or its first reports are lost. Events without a name
    // here, such as the login that the client sends by itself, stay out of the reports.
    EventData Named(const std::string& name, EventData event = EventsDatabase::GetGeneralMessageWasRead("u"))
    {
        m_names[event.UID()] = name;
        return event;
    }

    // Empties the list as well, so each check sees only what came after the one before.
    std::vector<std::string> Reports() { return std::exchange(m_reports, {}); }

    std::vector<std::string> m_reports;

private:
    // Args takes up further arguments that an event may carry, while the handler needs only the
    // event data.
    template <class... Args>
    void Note(Event<const EventData&, Args...>& event, std::string verb)
    {
        event.Add(this, [this, verb](const EventData& data) {
            if (m_names.contains(data.UID()))
                m_reports.push_back(verb + m_names[data.UID()]);
        });
    }

    std::map<std::string, std::string> m_names;
};

class EventsSenderTest : public SenderFixture<CoreTest> {
protected:
    EventsSenderTest() { Watch(); }

    // The outer uuid belongs to the message, and the one inside value names the acknowledged
    // event.
    static void Acknowledge(const EventData& event)
    {
        ReceiverBehaviour::Instance().OnReceived.Raise(MessageReceivedArgs(ScriptMessage::Create(
            R"(SCRIPT_MSG:{"uuid":"m","key":"0000_event_handled","value":{"sv":0,"uuid":")" + event.UID() + "\"}}")));
    }
};

TEST_F(EventsSenderTest, AcknowledgementsMatchByUidOnceAndInAnyOrder)
{
    Server().SignIn("ann");
    const EventData a = Named("a"), b = Named("b");
    Sender().Send(a);
    Sender().Send(b);
    // The first request for this event has no answer yet, and one UID can't be under way twice.
    EXPECT_THROW(Sender().Send(a), QELException);

    // An acknowledgement may overtake the answer: b is handled first, and its later answer still
    // reports it as sent. The one for an event that was never sent changes nothing.
    Acknowledge(b);
    Acknowledge(Named("never sent"));
    Server().Answer("{}");
    Server().Answer("{}");
    Acknowledge(a);
    // Each event is handled once, so repeated acknowledgements add no report.
    Acknowledge(a);
    Acknowledge(b);
    EXPECT_THAT(Reports(), ElementsAre("handled b", "sent a", "sent b", "handled a"));
}

TEST_F(EventsSenderTest, AFailedEventIsForgottenAndMayBeSentAgain)
{
    Server().SignIn("ann");
    const EventData a = Named("a");
    Sender().Send(a);
    // A failed answer makes the sender forget the event. The acknowledgement after it is passed
    // over, and the same UID may be sent again.
    Server().Answer("{}", 500);
    Acknowledge(a);
    EXPECT_THAT(Reports(), ElementsAre("failed a"));

    Sender().Send(a);
    // A request that ends without an answer counts as failed too and frees the UID.
    Server().Drop();
    Sender().Send(a);
    Server().Answer("{}");
    Acknowledge(a);
    EXPECT_THAT(Reports(), ElementsAre("failed a", "sent a", "handled a"));
}

TEST_F(EventsSenderTest, OnlyTheSignOutPassesMaintenance)
{
    Server().SignIn("ann");
    Server().inMaintenance = true;
    Sender().Send(Named("a"));
    Sender().Send(Named("logout", EventsDatabase::GeneralLogout()));
    // One answer is enough, as only the sign-out made a request. The other event failed without
    // one.
    Server().Answer("{}");
    EXPECT_THAT(Reports(), ElementsAre("failed a", "sent logout"));
}

TEST_F(EventsSenderTest, SignedOutItRefusesOrQueuesAndIgnoresOldAcknowledgements)
{
    Server().SignIn("ann");
    const EventData old = Named("old");
    Sender().Send(old);
    Server().Answer("{}");
    // Signing out also forgets events that were sent but not acknowledged, so the acknowledgement
    // of old after the next sign-in gives no report.
    Server().Logout();
    Reports();

    // Without a session Send throws, while SendOrEnqueue keeps the event until the next sign-in.
    EXPECT_THROW(Sender().Send(Named("lost")), QELException);
    Sender().SendOrEnqueue(Named("a"));
    // Its JSON is broken, and it must not hold up its neighbours: a and b are both sent in their
    // order.
    Sender().SendOrEnqueue(EventData("unwritable", "{"));
    Sender().SendOrEnqueue(Named("b"));
    EXPECT_EQ(Server().WaitingCount(), 0u);

    Server().SignIn("ann");
    Acknowledge(old);
    Server().Answer("{}");
    Server().Answer("{}");
    EXPECT_THAT(Reports(), ElementsAre("queued a", "queued b", "sent a", "sent b"));
    EXPECT_EQ(Log().TakeExceptions().size(), 1u);
}

TEST_F(EventsSenderTest, APasswordReachesTheServerButNotTheLog)
{
    Debugger::SetLevel(Debugger::LevelType::DeepLog);
    Server().SignIn("ann");
    // The password sits in an object inside an array, so hiding it takes a search through nested
    // values.
    const EventData event("k", R"({"users":[{"name":"bob","password":"hunter2"}]})");
    Sender().Send(event);
    EXPECT_THAT(Server().SentRequests().back().request->Fields().at(0).second, testing::HasSubstr("hunter2"));
    Server().Answer("{}");
    Acknowledge(event);
    // Finding bob proves that the parameter was logged at all. Without that, a log with no content
    // would pass the next check too.
    EXPECT_TRUE(Log().Contains("d_QEL_00009") && Log().Contains("d_QEL_00010") && Log().Contains("bob"));
    EXPECT_FALSE(Log().Contains("hunter2"));
}

class EventsServiceTest : public SenderFixture<ServiceTest> {
protected:
    void ProvideServices() override { Watch(); }
    // Leaves the list as it is, so the counts add up over several waits until Reports() takes
    // them.
    bool WaitForReports(std::size_t count, Seconds frameTime = {})
    {
        return RunUntil([&] { return m_reports.size() >= count; }, frameTime);
    }
};

TEST_F(EventsServiceTest, ASessionIsAnnouncedAndItsEventsAreAcknowledged)
{
    SignIn();
    Sender().Send(Named("a"));
    ASSERT_TRUE(WaitForReports(2));
    // The answer and the acknowledgement come by different ways, so either may be first.
    EXPECT_THAT(Reports(), UnorderedElementsAre("sent a", "handled a"));
    Settle();
    SignOut();

    const auto logins = Server().Events("0001_general_login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(Read<std::string>(logins[0].parameter, "device_id"), Helper::GetDeviceUID());
    EXPECT_EQ(Server().Events().back().key, "0002_general_logout");
    // The subscription may end later than the logout event arrives, so this has to be waited for.
    EXPECT_TRUE(RunUntil([&] { return !Server().IsSubscribed(Helper::GetDeviceUID()); }));
}

TEST_F(EventsServiceTest, AThrottledEventIsStillAcknowledgedEvenAheadOfItsAnswer)
{
    SignIn();
    Settle();
    Server().AddFault({.kind = school::Fault::Kind::Throttle, .match = "0008_general", .retryAfter = 2});
    const EventData event = Named("a");
    Sender().Send(event);
    ASSERT_TRUE(WaitForReports(1));

    // Set only after the first failure was reported, so it catches the repeated request. While
    // that one hangs, the acknowledgement published below is sure to come before its answer.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "0008_general"});
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }, 100ms));
    Server().Publish(Helper::GetDeviceUID(),
                     R"(SCRIPT_MSG:{"uuid":"m","key":"0000_event_handled","value":{"sv":0,"uuid":")" + event.UID() +
                         "\"}}");
    // Unlike an event that failed with status 500, a throttled one is not forgotten: it is
    // acknowledged after its failure report, and then sent once the answer is released.
    ASSERT_TRUE(WaitForReports(2));
    Server().ReleaseHung();
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_THAT(Reports(), ElementsAre("failed a", "handled a", "sent a"));
}

} // namespace
} // namespace orbisk::test
