#include "connection/push/receiver_behaviour.h"

#include "connection/push/script_message.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"
#include "platform/log.h"
#include "platform/push/subscriber_socket.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/settings.h"

#include <mutex>
#include <optional>

namespace orbisk::qel3 {
namespace {

/// How often a backlog that spans frames is logged.
constexpr Seconds BACKLOG_LOG_INTERVAL = 1s;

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
        [self = SharedFrom(this)](std::stop_token stop) { self->ClassifyUntilStopped(stop); }, UPDATE_THREAD_NAME);
}

void ReceiverBehaviour::Stop()
{
    if (m_isStopped.exchange(true))
        return;
    Unsubscribe();
    ThreadsManager::Instance().Abort(UPDATE_THREAD_NAME);
    OnReceived.Clear();
    OnContainerUpdated.Clear();
    Trace("cleaned up");
    m_delivery.StopAll();
    const std::scoped_lock lock(m_mutex);
    m_messages.clear();
    m_classified.clear();
    m_heldBack.clear();
    m_waitingUpdates.clear();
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
    const bool isUpdate = text.starts_with(Constants::ZMQ_CONTAINER_UPDATED_PREFIX);
    if (isUpdate && m_waitingUpdates.contains(text))
        return;
    // Once something is held back, what follows waits behind it, so that the order stays as it came.
    if (!m_heldBack.empty() || m_messages.size() + m_classifying + m_classified.size() >= MAX_QUEUED) {
        // A report of a change, an acknowledgement or a verdict lost here would never come again.
        const bool isAwaited = isUpdate || text.starts_with(Constants::ZMQ_SCRIPT_MSG_PREFIX);
        if (!isAwaited || m_heldBack.size() >= MAX_QUEUED) {
            ++m_dropped;
            return;
        }
        if (isUpdate)
            m_waitingUpdates.insert(text);
        m_heldBack.push_back(std::move(text));
        return;
    }
    if (isUpdate)
        m_waitingUpdates.insert(text);
    m_messages.push_back(std::move(text));
    m_arrived.notify_one();
}

void ReceiverBehaviour::ClassifyUntilStopped(std::stop_token stop)
{
    for (;;) {
        std::deque<std::string> texts;
        {
            std::unique_lock lock(m_mutex);
            if (!m_arrived.wait(lock, stop, [this] { return !m_messages.empty(); }))
                return;
            texts.swap(m_messages);
            m_classifying = texts.size();
        }
        std::vector<Classified> classified;
        classified.reserve(texts.size());
        for (std::string& text : texts) {
            try {
                if (std::optional<MessageReceivedArgs> received = OnReceivedHandler(text)) {
                    const bool isUpdate = text.starts_with(Constants::ZMQ_CONTAINER_UPDATED_PREFIX);
                    classified.push_back({std::move(*received), isUpdate ? std::move(text) : std::string()});
                }
            } catch (const std::exception& error) {
                LogWarning(std::string("A malformed push message was dropped: ") + error.what());
            }
        }

        const std::scoped_lock lock(m_mutex);
        m_classifying = 0;
        if (m_isStopped)
            return;
        std::ranges::move(classified, std::back_inserter(m_classified));
        // Held-back messages are let in by the delivery, even when nothing here was worth delivering.
        if ((!m_classified.empty() || !m_heldBack.empty()) && !std::exchange(m_isDelivering, true))
            KilnMainThreadDispatcher::Enqueue({this, [this] { m_delivery.Start(DeliverArrived()); }});
    }
}

std::optional<MessageReceivedArgs> ReceiverBehaviour::OnReceivedHandler(const std::string& text)
{
    auto message =
        CreateFirstOf<ScriptMessage, ContainerUpdatedMessage, ContainerExpiredMessage, ContainerReceivedMessage>(text);
    if (!message && m_options.handleScriptDoneMessages)
        message = ScriptDoneMessage::Create(text);
    if (!message) {
        Debugger::AutoLog(fmt::format(Debugging::W_QEL_00006_ZMQ_MESSAGE_DOES_NOT_RECOGNIZED__0_DETAILS, text));
        if (BaseMessage(text).GetPrefix() == Constants::ZMQ_SCRIPT_DONE_PREFIX)
            return std::nullopt;
    }
    return MessageReceivedArgs(message);
}

std::optional<ReceiverBehaviour::Classified> ReceiverBehaviour::TakeClassified()
{
    const std::scoped_lock lock(m_mutex);
    if (m_classified.empty()) {
        m_isDelivering = false;
        if (!m_heldBack.empty()) {
            std::ranges::move(m_heldBack, std::back_inserter(m_messages));
            m_heldBack.clear();
            m_arrived.notify_one();
            return std::nullopt;
        }
        // The count waits for the end of the backlog, which the update thread may still be classifying.
        if (const std::size_t dropped = m_messages.empty() && m_classifying == 0 ? std::exchange(m_dropped, 0) : 0)
            LogWarning(fmt::format("{} push messages were dropped, because too many were waiting", dropped));
        return std::nullopt;
    }
    Classified next = std::move(m_classified.front());
    m_classified.pop_front();
    if (!next.mergedAs.empty())
        m_waitingUpdates.erase(next.mergedAs);
    return next;
}

Task ReceiverBehaviour::DeliverArrived()
{
    for (;;) {
        // A delivery that ended on an empty queue can be followed by another in the same frame, when the update
        // thread classifies more meanwhile: both spend the one budget of that frame.
        const auto loop = Runtime::Find<MainLoop>();
        const std::uint64_t frame = loop ? loop->FrameCount() : m_budgetFrame + 1;
        if (frame != m_budgetFrame) {
            m_budgetFrame = frame;
            m_budgetStart = m_options.budgetClock->Elapsed();
        } else if (m_options.budgetClock->Elapsed() - m_budgetStart >= FRAME_BUDGET) {
            co_await NextFrame();
            continue;
        }
        do {
            std::optional<Classified> next = TakeClassified();
            if (!next)
                co_return;
            Deliver(next->received);
        } while (m_options.budgetClock->Elapsed() - m_budgetStart < FRAME_BUDGET);

        const Seconds now = m_options.budgetClock->Elapsed();
        if (now - m_lastBacklogLog >= BACKLOG_LOG_INTERVAL) {
            m_lastBacklogLog = now;
            std::unique_lock lock(m_mutex);
            const std::size_t left = m_messages.size() + m_classifying + m_classified.size() + m_heldBack.size();
            lock.unlock();
            Debugger::Log(fmt::format("messages left: {}", left));
        }
        co_await NextFrame();
    }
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
