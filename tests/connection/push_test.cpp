#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "core/containers/simple_containers.h"
#include "core/loading/data_item.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "core/threads/threads_manager.h"
#include "platform/http/http_request.h"
#include "support/core/core_test.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;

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
    EXPECT_THAT(m_heard, ElementsAre("CONTAINER_UPDATED|5f:0c", "CONTAINER_UPDATED|", "CONTAINER_UPDATED|:1", "unknown",
                                     "CONTAINER_EXPIRED|a", "CONTAINER_RECEIVED|b", "SCRIPT_MSG|{}"));
    EXPECT_TRUE(Log().Contains("does not recognized. Details: HELLO:world"));
}

TEST_F(ReceiverTest, ABacklogDrainsTenAtATime)
{
    const auto pace = std::make_shared<ManualClock>();
    const auto isPausing = [&] { return pace->Sleepers(10ms) == 1; };
    Open({.handleScriptDoneMessages = true, .pace = pace});
    m_receiver->Accept("SCRIPT_DONE:first");
    ASSERT_TRUE(RunUntil(isPausing));
    for (int i = 0; i < 25; ++i)
        m_receiver->Accept("SCRIPT_DONE:" + std::to_string(i));

    for (const std::size_t total : {11, 21, 26}) {
        pace->Advance(50ms);
        ASSERT_TRUE(RunUntil(isPausing));
        Step();
        EXPECT_EQ(m_heard.size(), total);
    }
    EXPECT_EQ(m_heard.back(), "SCRIPT_DONE|24");
    EXPECT_TRUE(Log().Contains("messages left: 15") && Log().Contains("messages left: 5"));
    EXPECT_FALSE(Log().Contains("messages left: 0"));
}

TEST_F(ReceiverTest, AStoppedReceiverStaysStopped)
{
    Open();
    Server().SignIn("ann");
    EXPECT_EQ(ThreadsManager::Instance().CountAlive(), 2);
    m_receiver->Accept("CONTAINER_UPDATED:a");
    m_receiver->Stop();
    Server().Logout();
    Server().SignIn("ann");
    Step();
    EXPECT_EQ(ThreadsManager::Instance().CountAlive(), 0);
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
    EXPECT_EQ(bought.Amount(), std::nullopt);
    EXPECT_THROW(message->GetValue<TicketCreated>(), KeyNotFoundError);
    EXPECT_THROW(MessageReceivedArgs(message).GetMessage<ContainerUpdatedMessage>(), InvalidCastError);
    message->Dispose();
    EXPECT_THROW(message->Key(), ObjectDisposedError);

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
        container->GetWatcher()->OnChanged.Add(this, [this] { Load(); });
        SetIsReady(true);
    }

    std::string m_uuid;
};

class PushServiceTest : public ServiceTest {
protected:
    void ProvideServices() override
    {
        ReceiverBehaviour::Instance().OnReceived.Add(this, [this](const MessageReceivedArgs& received) {
            if (received.Is<ContainerExpiredMessage>())
                m_markers.push_back(received.Message()->GetPayload());
        });
    }

    /// Waits until all that was published before has been delivered.
    bool Drain(const std::string& marker)
    {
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
    const auto watcher = number->container->GetWatcher();
    std::vector<bool> changes;
    watcher->OnChanged.Add(this, [&] { changes.push_back(MainLoop::Instance().IsMainThread()); });
    watcher->StartWatching();
    Settle();

    SetNumber(2);
    ASSERT_TRUE(RunUntil([&] { return number->container->Payload() == 2; }));
    watcher->StopWatching();
    Settle();
    SetNumber(3);
    ASSERT_TRUE(Drain("end"));
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(PushServiceTest, EachSessionListensOnceAndOnlyToThisDevice)
{
    const auto isListening = [&] { return Server().IsSubscribed(Helper::GetDeviceUID()); };
    SignIn();
    Server().Publish("another device", "CONTAINER_EXPIRED:foreign");
    Server().Publish(Helper::GetDeviceUID(), "SCRIPT_MSG:garbage");
    ASSERT_TRUE(Drain("first"));

    GetAuth().BreakSession();
    ASSERT_TRUE(RunUntil([&] { return !isListening(); }));
    SignIn(school::demo::CLASSMATE);
    ASSERT_TRUE(Drain("second"));
    ASSERT_TRUE(Drain("third"));
    EXPECT_THAT(m_markers, ElementsAre("first", "second", "third"));
}

} // namespace
} // namespace orbisk::test
