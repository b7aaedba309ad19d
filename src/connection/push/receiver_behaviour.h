#pragma once

#include "connection/push/message_received_args.h"
#include "core/base/singleton.h"
#include "core/service/push_source.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/task.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_set>

namespace orbisk::qel3 {

class IAuth;

struct ReceiverOptions {
    std::vector<std::string> developerDefinedTopics = {};
    bool subscribeOnDeviceIdTopic = true;
    bool handleScriptDoneMessages = false;
    bool logSocket = Constants::QEL_DEBUG_CONSOLE;
    bool logMessages = Constants::QEL_DEBUG_CONSOLE;
    /// Measures the main thread's time for delivery in a frame. It limits real work, so it does not follow the
    /// runtime's clock.
    std::shared_ptr<Clock> budgetClock = std::make_shared<SystemClock>();
};

/// The client's end of the push channel: while a user is signed in, it listens to this device's topic.
///
/// One thread waits on the socket. Another classifies what has arrived, and the main thread delivers it, oldest first,
/// in every frame until a few milliseconds are spent, so that a flood neither stalls a frame nor holds a message back
/// for long. At most `MAX_QUEUED` messages wait; a container reported as updated while an earlier report of it still
/// waits is merged into that one, which makes its listeners read it afresh all the same. On top of them, up to
/// `MAX_QUEUED` more reports of changes and script messages (acknowledgements, verdicts) are held back until the
/// backlog has drained, since nothing would send them again; anything else that does not fit is dropped and counted.
/// Nothing that arrives here is trusted: listeners take it as a hint, and look at the school's own record before they
/// show anything. The port is the setting "server.push_port".
class ReceiverBehaviour final : public Singleton<ReceiverBehaviour>, public IPushSource {
public:
    static constexpr char UPDATE_THREAD_NAME[] = "receiver_behaviour_update_d9fdf2483861463fba9ab325190c6ce7";
    static constexpr char LISTENING_THREAD_NAME[] = "receiver_behaviour_listening_cbec2e6ef0104f5c884bdeec173d809f";
    static constexpr std::size_t MAX_QUEUED = 10'000;
    /// The main thread's time for delivery in one frame; at least one message goes in each.
    static constexpr Seconds FRAME_BUDGET = 4ms;

    explicit ReceiverBehaviour(ReceiverOptions options = {}) : m_options(std::move(options)) {}

    /// Raised on the main thread, in the order of arrival.
    Event<const MessageReceivedArgs&> OnReceived;

    /// Those of the current subscription.
    const std::vector<std::string>& Topics() const { return m_allTopics; }

    /// Queues a text as if it had come over the socket. Safe on any thread.
    void Accept(std::string text);

    /// Shuts the receiver down for good, and drops its listeners.
    void Stop();

    /// A ready-made listener of `OnReceived`.
    void LogMessages(const MessageReceivedArgs& received) const;

private:
    void OnConstruct() override;
    void OnDestruct() override { Stop(); }

    void Subscribe();
    void Unsubscribe();
    void Listen(const IAuth& auth, const std::string& address, const std::vector<std::string>& topics,
                std::stop_token stop);

    struct Classified {
        MessageReceivedArgs received;
        /// The text under which it is merged with later ones, if it may be.
        std::string mergedAs;
    };

    void ClassifyUntilStopped(std::stop_token stop);
    std::optional<MessageReceivedArgs> OnReceivedHandler(const std::string& text);
    Task DeliverArrived();
    std::optional<Classified> TakeClassified();
    void Deliver(const MessageReceivedArgs& received);

    void Trace(const std::string& line) const;

    const ReceiverOptions m_options;
    std::vector<std::string> m_allTopics;
    bool m_subscribed = false;
    std::atomic<bool> m_isStopped = false;

    std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::deque<std::string> m_messages;
    std::deque<Classified> m_classified;
    /// What came while the queue was full and must not be lost; it is classified once the backlog has drained.
    std::deque<std::string> m_heldBack;
    /// The texts of the container updates that wait, here or classified.
    std::unordered_set<std::string> m_waitingUpdates;
    std::size_t m_classifying = 0;
    std::size_t m_dropped = 0;
    bool m_isDelivering = false;

    TaskHost m_delivery;
    /// The frame whose delivery budget was opened last, and when.
    std::uint64_t m_budgetFrame = std::numeric_limits<std::uint64_t>::max();
    Seconds m_budgetStart{};
    Seconds m_lastBacklogLog{-1'000'000};
};

} // namespace orbisk::qel3
