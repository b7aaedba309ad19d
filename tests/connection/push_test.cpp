/*
 * Tests the path of a push message from raw text to the subscribers on the main thread. Accept
 * queues a text, a background thread classifies it, and the main thread delivers the results in
 * order within a time budget for each frame. ReceiverTest feeds a receiver directly and covers
 * parsing, budget, merging and the queue's bound. PushServiceTest goes through the server, with
 * marker messages showing when everything published earlier has arrived.
 */
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "core/containers/simple_containers.h"
#include "core/loading/data_item.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "core/threads/threads_manager.h"
#include "platform/http/http_request.h"
#include "platform/runtime/main_loop.h"
#include "support/core/core_test.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;

// Turns a delivery into "prefix|payload". One without a message becomes "unknown".
std::string Describe(const MessageReceivedArgs& received)
{
    return received.Message() ? received.Message()->GetPrefix() + "|" + received.Message()->GetPayload() : "unknown";
}

class ReceiverTest : public CoreTest {
protected:
    void Open(ReceiverOptions options = {})
    {
        m_receiver = Make<ReceiverBehaviour>(std::move(options));
        m_receiver->OnReceived.Add(this,
                                   [this](const MessageReceivedArgs& args) { m_heard.push_back(Describe(args)); });
    }

    bool Hear(std::size_t count)
    {
        // Waits for at least this many, so surplus deliveries still show up in the comparison that
        // follows.
        return RunUntil([&] { return m_heard.size() >= count; });
    }

    std::shared_ptr<ReceiverBehaviour> m_receiver;
    std::vector<std::string> m_heard;
};

TEST_F(ReceiverTest, TextsAreClassifiedAndABadOneStopsNothing)
{
    Open();
    for (const char* text :
         {"CONTAINER_UPDATED:5f:0c", "CONTAINER_UPDATED", "CONTAINER_UPDATEDX:1", "SCRIPT_MSG:{oops", "SCRIPT_MSG:[]",
          "SCRIPT_DONE:42", "HELLO:world", "CONTAINER_EXPIRED:a", "CONTAINER_RECEIVED:b", "SCRIPT_MSG:{}"})
        m_receiver->Accept(text);
    ASSERT_TRUE(Hear(7));
    // Only the first colon separates, so "5f:0c" stays whole. The prefix is matched at the start
    // and one character after it is skipped, whatever it is: "CONTAINER_UPDATEDX:1" loses its X
    // and gives ":1". Of the four texts between that one and CONTAINER_EXPIRED, a single one is
    // delivered as "unknown".
    EXPECT_THAT(m_heard, ElementsAre("CONTAINER_UPDATED|5f:0c", "CONTAINER_UPDATED|", "CONTAINER_UPDATED|:1", "unknown",
                                     "CONTAINER_EXPIRED|a", "CONTAINER_RECEIVED|b", "SCRIPT_MSG|{}"));
    EXPECT_TRUE(Log().Contains("does not recognized. Details: HELLO:world"));
}

TEST_F(ReceiverTest, ABacklogIsDeliveredInOrderAFewMillisecondsOfEachFrameAtATime)
{
    // Each delivery takes a millisecond of the main thread's time.
    const auto budget = std::make_shared<ManualClock>();
    Open({.budgetClock = budget});
    // Moves the budget's clock by hand, so the number of deliveries in a frame doesn't depend on
    // the machine's speed.
    m_receiver->OnReceived.Add(this, [&](const MessageReceivedArgs&) { budget->Advance(1ms); });
    std::vector<std::string> sent;
    for (int i = 0; i < 25; ++i)
        m_receiver->Accept(sent.emplace_back("CONTAINER_EXPIRED:" + std::to_string(i)));

    std::vector<std::size_t> perFrame;
    for (std::size_t before = 0; m_heard.size() < sent.size() && perFrame.size() < 100;) {
        Step();
        // Frames without a delivery are not counted. If the total goes from 4 to 8, this frame is
        // noted with 4.
        if (m_heard.size() > before)
            perFrame.push_back(m_heard.size() - std::exchange(before, m_heard.size()));
    }
    // Brings the sent texts into the form that Describe records.
    for (std::string& text : sent)
        text.replace(text.find(':'), 1, "|");
    EXPECT_EQ(m_heard, sent);
    EXPECT_TRUE(std::ranges::all_of(perFrame, [](std::size_t count) { return count <= 4; })) << perFrame.size();
    // At four a frame, 25 messages need at least seven frames: six carry 24 and one is left.
    EXPECT_GE(perFrame.size(), 7U);
}

/// The update thread can post a second delivery while the main thread is still in the frame that finished the first:
/// the two share that frame's budget rather than each having its own.
TEST_F(ReceiverTest, DeliveriesThatFollowEachOtherInOneFrameShareItsBudget)
{
    const auto budget = std::make_shared<ManualClock>();
    Open({.budgetClock = budget});
    m_receiver->OnReceived.Add(this, [&](const MessageReceivedArgs&) { budget->Advance(1ms); });
    MainLoop& loop = MainLoop::Instance();
    // Runs what is posted, without starting a frame, until nothing more comes.
    const auto runPostedInThisFrame = [&] {
        // The loop ends once nothing has been posted for 300 ms. No frame is started, so the
        // budget is not renewed.
        while (loop.WaitForPosted(300ms))
            loop.RunPosted();
    };

    m_receiver->Accept("CONTAINER_EXPIRED:a");
    m_receiver->Accept("CONTAINER_EXPIRED:b");
    runPostedInThisFrame();
    ASSERT_EQ(m_heard.size(), 2U);
    for (int i = 0; i < 10; ++i)
        m_receiver->Accept("CONTAINER_EXPIRED:" + std::to_string(i));
    runPostedInThisFrame();
    // The first two messages used 2 ms of the frame's 4, so only two of the ten fit. With a budget
    // of its own, the second delivery would have brought four.
    EXPECT_EQ(m_heard.size(), 4U);

    // Ordinary frames renew the budget, and the remaining eight arrive.
    ASSERT_TRUE(Hear(12));
}

/// A flood neither grows without end nor keeps what follows it waiting: repeated reports of one container are one,
/// what does not fit is dropped and counted, and the rest is delivered as fast as the main thread allows.
TEST_F(ReceiverTest, AFloodIsMergedBoundedAndDeliveredWithoutDelay)
{
    Open();
    // The main thread is busy in this loop and delivers nothing meanwhile, so all the reports meet
    // in the queue and merge into one.
    for (int i = 0; i < 3000; ++i)
        m_receiver->Accept("CONTAINER_UPDATED:money");
    m_receiver->Accept("CONTAINER_EXPIRED:end");
    ASSERT_TRUE(RunUntil([&] { return !m_heard.empty() && m_heard.back() == "CONTAINER_EXPIRED|end"; }));
    EXPECT_THAT(m_heard, ElementsAre("CONTAINER_UPDATED|money", "CONTAINER_EXPIRED|end"));

    m_heard.clear();
    // Each payload is different, so nothing merges and the bound must be exceeded.
    const std::size_t flood = ReceiverBehaviour::MAX_QUEUED + 5000;
    for (std::size_t i = 0; i < flood; ++i)
        m_receiver->Accept("CONTAINER_EXPIRED:" + std::to_string(i));
    ASSERT_TRUE(RunUntil([&] { return Log().Contains("push messages were dropped"); }));

    // What follows the flood comes through once what was kept of it has been delivered, however slow the frames.
    m_receiver->Accept("CONTAINER_EXPIRED:after");
    ASSERT_TRUE(RunUntil([&] { return !m_heard.empty() && m_heard.back() == "CONTAINER_EXPIRED|after"; }));
    // Some were delivered and some dropped. The first one sent is still in front, so the overflow
    // costs later messages, not the earliest.
    EXPECT_GE(m_heard.size(), 5000U);
    EXPECT_LT(m_heard.size(), flood);
    EXPECT_EQ(m_heard.front(), "CONTAINER_EXPIRED|0");
}

/// Nothing sends a report of a change, an acknowledgement or a verdict again, so none is lost to the bound: what
/// comes while the queue is full waits, in order, until it has drained; anything else is dropped.
TEST_F(ReceiverTest, WhatAFlowWaitsForOutlivesAFlood)
{
    Open();
    const std::string ack = R"(SCRIPT_MSG:{"uuid":"m","key":"0000_event_handled","value":{"sv":0,"uuid":"e"}})";
    // Fills the queue exactly to its bound, so every text below meets a full one.
    for (std::size_t i = 0; i < ReceiverBehaviour::MAX_QUEUED; ++i)
        m_receiver->Accept("CONTAINER_EXPIRED:" + std::to_string(i));
    for (const std::string& text : {std::string("CONTAINER_EXPIRED:dropped"), std::string("CONTAINER_UPDATED:money"),
                                    ack, std::string("CONTAINER_UPDATED:money"),
                                    std::string("CONTAINER_RECEIVED:dropped"), std::string("CONTAINER_UPDATED:items")})
        m_receiver->Accept(text);
    ASSERT_TRUE(RunUntil([&] { return Log().Contains("2 push messages were dropped"); }));
    // Of the six texts, two are dropped, the two reports about "money" merge, and the
    // acknowledgement and "items" are kept: three more than the bound.
    ASSERT_EQ(m_heard.size(), ReceiverBehaviour::MAX_QUEUED + 3);
    EXPECT_EQ(m_heard.front(), "CONTAINER_EXPIRED|0");
    EXPECT_THAT(
        std::vector(m_heard.end() - 3, m_heard.end()),
        ElementsAre("CONTAINER_UPDATED|money", "SCRIPT_MSG|" + ack.substr(ack.find('{')), "CONTAINER_UPDATED|items"));
}

TEST_F(ReceiverTest, AStoppedReceiverStaysStopped)
{
    Open();
    Server().SignIn("ann");
    // The sign-in started the receiver's threads. After Stop, another sign-in must not bring them
    // back.
    EXPECT_EQ(ThreadsManager::Instance().CountAlive(), 2);
    m_receiver->Accept("CONTAINER_UPDATED:a");
    m_receiver->Stop();
    Server().Logout();
    Server().SignIn("ann");
    Step();
    EXPECT_EQ(ThreadsManager::Instance().CountAlive(), 0);
    // The text accepted before Stop was still undelivered and is discarded.
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(ReceiverTest, ScriptMessagesGiveTheirValues)
{
    const auto message = ScriptMessage::Create(
        R"(SCRIPT_MSG:{"uuid":"m","key":"0007_bought","value":{"sv":0,"uuid":"g","success":true,"currency":"DMD"}})");
    const auto bought = message->GetValue<Bought>();
    EXPECT_EQ(message->Key(), "0007_bought");
    EXPECT_TRUE(bought.IsSuccess());
    EXPECT_EQ(bought.UUID(), "g");
    EXPECT_EQ(bought.Currency(), "DMD");
    // An absent optional field reads as nullopt, while TicketCreated lacks a required one and
    // throws.
    EXPECT_EQ(bought.Amount(), std::nullopt);
    EXPECT_THROW(message->GetValue<TicketCreated>(), KeyNotFoundError);
    // Asking for another message type than the one received throws instead of giving null.
    EXPECT_THROW(MessageReceivedArgs(message).GetMessage<ContainerUpdatedMessage>(), InvalidCastError);
    message->Dispose();
    EXPECT_THROW(message->Key(), ObjectDisposedError);

    // Without a value the message gives an empty key too, even though the text has one.
    EXPECT_EQ(ScriptMessage::Create(R"(SCRIPT_MSG:{"uuid":"m","key":"no value"})")->Key(), "");
    EXPECT_FALSE(EventHandled().IsValidText(R"({"uuid":"e"})", true));
}

/// A number that reloads itself whenever its container is reported as changed.
class LiveNumber : public DataItem<LiveNumber> {
public:
    explicit LiveNumber(std::string uuid) : m_uuid(std::move(uuid)) {}

    std::shared_ptr<IntContainer> container;

private:
    void DoLoad() override { Send(ContainerRequests::Get(m_uuid)); }
    void DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response) override
    {
        container = Make<IntContainer>(response->Text());
        // Every load makes a new container, so the subscription has to be made again on the one
        // just received.
        container->GetWatcher()->OnChanged.Add(this, [this] { Load(); });
        // Set last, so that whoever waits for readiness finds the container in place.
        SetIsReady(true);
    }

    std::string m_uuid;
};

class PushServiceTest : public ServiceTest {
protected:
    void ProvideServices() override
    {
        ReceiverBehaviour::Instance().OnReceived.Add(this, [this](const MessageReceivedArgs& received) {
            // Only expiry messages become markers; other kinds pass by without disturbing Drain.
            if (received.Is<ContainerExpiredMessage>())
                m_markers.push_back(received.Message()->GetPayload());
        });
    }

    /// Waits until all that was published before has been delivered.
    bool Drain(const std::string& marker)
    {
        // Delivery keeps the order of publishing, so once the marker arrives, everything before it
        // has too. Each call needs a new marker, as a repeated one would match at once.
        Server().Publish(Helper::GetDeviceUID(), "CONTAINER_EXPIRED:" + marker);
        return RunUntil([&] { return !m_markers.empty() && m_markers.back() == marker; });
    }

    std::string PutNumber(int value)
    {
        school::Container number;
        number.name = "number";
        number.type = static_cast<int>(ContainerType::Int);
        number.value = value;
        return Server().Put(number);
    }

    void SetNumber(int value) { Server().SetValue(school::SERVICE_USER, "number", value); }

    std::vector<std::string> m_markers;
};

TEST_F(PushServiceTest, AWatchedContainerReportsEachChangeOnceOnTheMainThread)
{
    SignIn();
    const auto number = Make<LiveNumber>(PutNumber(1));
    ASSERT_TRUE(Load(*number));
    // Kept separately because the reload after the first change replaces number->container.
    const auto watcher = number->container->GetWatcher();
    std::vector<bool> changes;
    // Stores whether the handler ran on the main thread, so the final check covers the number of
    // reports and the thread together.
    watcher->OnChanged.Add(this, [&] { changes.push_back(MainLoop::Instance().IsMainThread()); });
    watcher->StartWatching();
    Settle();

    SetNumber(2);
    ASSERT_TRUE(RunUntil([&] { return number->container->Payload() == 2; }));
    watcher->StopWatching();
    Settle();
    SetNumber(3);
    // The marker is published after the last change, so a report sent despite StopWatching would
    // have arrived by now.
    ASSERT_TRUE(Drain("end"));
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(PushServiceTest, EachSessionListensOnceAndOnlyToThisDevice)
{
    const auto isListening = [&] { return Server().IsSubscribed(Helper::GetDeviceUID()); };
    SignIn();
    // Must never appear among the markers, as it is addressed to another device.
    Server().Publish("another device", "CONTAINER_EXPIRED:foreign");
    // An unreadable message must not keep the marker behind it from arriving.
    Server().Publish(Helper::GetDeviceUID(), "SCRIPT_MSG:garbage");
    ASSERT_TRUE(Drain("first"));

    GetAuth().BreakSession();
    // The old subscription has to be gone before the next user signs in, otherwise it couldn't be
    // told from the new one.
    ASSERT_TRUE(RunUntil([&] { return !isListening(); }));
    SignIn(school::demo::CLASSMATE);
    ASSERT_TRUE(Drain("second"));
    // Gives a duplicate of "second" time to arrive: a session that listened twice would record it
    // twice.
    ASSERT_TRUE(Drain("third"));
    EXPECT_THAT(m_markers, ElementsAre("first", "second", "third"));
}

} // namespace
} // namespace orbisk::test
