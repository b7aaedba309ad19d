#include "connection/push/receiver_behaviour.h"

#include "connection/push/script_message.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"
#include "platform/log.h"
#include "platform/push/subscriber_socket.h"
#include "platform/storage/settings.h"

#include <mutex>
#include <optional>

namespace orbisk::qel3 {
namespace {

constexpr std::size_t BATCH_SIZE = 10;
constexpr Seconds BATCH_PAUSE = 50ms;

/// `host` may name the port of the REST service, which is not the one to listen on.
std::string PushAddress(const std::string& host)
{
    return fmt::format("{}://{}:{}", Constants::ZMQ_PUSH_MESSAGES_PROTOCOL, Uri("https://" + host).Host(),
                       Settings::Instance().Get("server.push_port", Constants::ZMQ_PUSH_MESSAGES_PORT));
}

/// The messaging library sets its shared state up and tears it down with each socket's context, which is unsafe when
/// two threads do so at once, as an ending listener and its successor may.
class GuardedSocket {
public:
    GuardedSocket()
    {
        const std::scoped_lock lock(Lifetimes());
        m_socket.emplace();
    }
    ~GuardedSocket()
    {
        const std::scoped_lock lock(Lifetimes());
        m_socket.reset();
    }
    GuardedSocket(const GuardedSocket&) = delete;
    GuardedSocket& operator=(const GuardedSocket&) = delete;

    SubscriberSocket* operator->() { return &*m_socket; }

private:
    static std::mutex& Lifetimes()
    {
        static std::mutex mutex;
        return mutex;
    }

    std::optional<SubscriberSocket> m_socket;
};

/// The message of the first of `Kinds` that accepts the text, or null.
template <class... Kinds>
std::shared_ptr<IMessage> CreateFirstOf(const std::string& text)
{
    std::shared_ptr<IMessage> message;
    (void)(... || (message = Kinds::Create(text)));
    return message;
}

} // namespace

void ReceiverBehaviour::OnConstruct()
{
    IAuth& auth = Auth::Instance();
    Trace(auth.IsLoggedIn() ? "constructed while signed in" : "constructed while signed out");
    if (auth.IsLoggedIn())
        Subscribe();
    auth.OnLoggedIn.Add(this, &ReceiverBehaviour::Subscribe);
    auth.OnSessionRestored.Add(this, &ReceiverBehaviour::Subscribe);
    auth.OnLogout.Add(this, &ReceiverBehaviour::Unsubscribe);
    auth.OnSessionBroke.Add(this, &ReceiverBehaviour::Unsubscribe);
    ThreadsManager::Instance().Start(
        [self = SharedFrom(this)](std::stop_token stop) { self->PassOnUntilStopped(stop); }, UPDATE_THREAD_NAME);
}

void ReceiverBehaviour::Stop()
{
    if (std::exchange(m_isStopped, true))
        return;
    Unsubscribe();
    ThreadsManager::Instance().Abort(UPDATE_THREAD_NAME);
    OnReceived.Clear();
    OnContainerUpdated.Clear();
    Trace("cleaned up");
    const std::scoped_lock lock(m_mutex);
    m_messages.clear();
}

void ReceiverBehaviour::Subscribe()
{
    if (m_subscribed || m_isStopped)
        return;
    m_allTopics = m_options.developerDefinedTopics;
    if (m_options.subscribeOnDeviceIdTopic)
        m_allTopics.push_back(Helper::GetDeviceUID());

    const auto auth = Runtime::GetShared<IAuth>();
    ThreadsManager::Instance().Start(
        [self = SharedFrom(this), auth, host = auth->Host(), topics = m_allTopics](std::stop_token stop) {
            try {
                self->Listen(*auth, PushAddress(host), topics, stop);
            } catch (const std::exception&) {
                Debugger::Exception(std::current_exception());
            }
            Debugger::AutoLog(fmt::format(Debugging::D_QEL_00002_THREAD_FINISHED__0_ID__1_DETAILS, ThreadNumber(),
                                          LISTENING_THREAD_NAME));
        },
        LISTENING_THREAD_NAME);
    m_subscribed = true;
    Trace("subscribed");
}

void ReceiverBehaviour::Unsubscribe()
{
    if (!std::exchange(m_subscribed, false))
        return;
    ThreadsManager::Instance().Abort(LISTENING_THREAD_NAME);
    Trace("unsubscribed");
}

void ReceiverBehaviour::Listen(const IAuth& auth, const std::string& address, const std::vector<std::string>& topics,
                               std::stop_token stop)
{
    Trace("listening to " + address);
    GuardedSocket socket;
    socket->Connect(address);
    for (const std::string& topic : topics)
        socket->Subscribe(topic);

    for (std::string username = auth.Username(); auto message = socket->Receive(stop);) {
        Trace(message->topic + " " + message->text);
        // The first message after a change of user may still be meant for the previous one.
        const std::string awaitedFor = std::exchange(username, auth.Username());
        if (auth.IsLoggedIn() && username == awaitedFor && !stop.stop_requested())
            Accept(std::move(message->text));
    }
    Debugger::AutoLog(
        fmt::format(Debugging::D_QEL_00003_THREAD_ABORTED__0_ID__1_DETAILS, ThreadNumber(), LISTENING_THREAD_NAME));
}

void ReceiverBehaviour::Accept(std::string text)
{
    const std::scoped_lock lock(m_mutex);
    m_messages.push_back(std::move(text));
    m_arrived.notify_one();
}

void ReceiverBehaviour::PassOnUntilStopped(std::stop_token stop)
{
    while (WaitForMessages(stop)) {
        PassOnBatch();
        m_options.pace->Sleep(BATCH_PAUSE, stop);
    }
}

bool ReceiverBehaviour::WaitForMessages(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    m_arrived.wait(lock, stop, [this] { return !m_messages.empty(); });
    return !stop.stop_requested();
}

void ReceiverBehaviour::PassOnBatch()
{
    std::unique_lock lock(m_mutex);
    // What arrives meanwhile makes the batch longer, so that a backlog shrinks even under a steady stream.
    const std::size_t toRemain = m_messages.size() - std::min(m_messages.size(), BATCH_SIZE);
    while (m_messages.size() > toRemain) {
        const std::string text = std::move(m_messages.front());
        m_messages.pop_front();
        lock.unlock();
        try {
            OnReceivedHandler(text);
        } catch (const std::exception& error) {
            LogWarning(std::string("A malformed push message was dropped: ") + error.what());
        }
        lock.lock();
    }
    const std::size_t left = m_messages.size();
    lock.unlock();
    if (left > 0)
        Debugger::Log(fmt::format("messages left: {}", left));
}

void ReceiverBehaviour::OnReceivedHandler(const std::string& text)
{
    auto message =
        CreateFirstOf<ScriptMessage, ContainerUpdatedMessage, ContainerExpiredMessage, ContainerReceivedMessage>(text);
    if (!message && m_options.handleScriptDoneMessages)
        message = ScriptDoneMessage::Create(text);
    if (!message) {
        Debugger::AutoLog(fmt::format(Debugging::W_QEL_00006_ZMQ_MESSAGE_DOES_NOT_RECOGNIZED__0_DETAILS, text));
        if (BaseMessage(text).GetPrefix() == Constants::ZMQ_SCRIPT_DONE_PREFIX)
            return;
    }
    KilnMainThreadDispatcher::Enqueue({this, [this, received = MessageReceivedArgs(message)] { Deliver(received); }});
}

void ReceiverBehaviour::Deliver(const MessageReceivedArgs& received)
{
    if (m_isStopped)
        return;
    if (received.Is<ContainerUpdatedMessage>())
        OnContainerUpdated.Raise(received.GetMessage<ContainerUpdatedMessage>()->ContainerUUID());
    OnReceived.Raise(received);
}

void ReceiverBehaviour::LogMessages(const MessageReceivedArgs& received) const
{
    if (m_options.logMessages && received.Message())
        Debugger::Log(received.Message()->GetPrefix() + ": " + received.Message()->GetPayload());
}

void ReceiverBehaviour::Trace(const std::string& line) const
{
    if (m_options.logSocket)
        Debugger::Log(fmt::format("ReceiverBehaviour, thread {}: {}", ThreadNumber(), line));
}

} // namespace orbisk::qel3
