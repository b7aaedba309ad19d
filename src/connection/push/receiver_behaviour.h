#pragma once

#include "connection/push/message_received_args.h"
#include "core/base/singleton.h"
#include "core/service/push_source.h"
#include "platform/runtime/clock.h"

#include <condition_variable>
#include <deque>

namespace orbisk::qel3 {

class IAuth;

struct ReceiverOptions {
    std::vector<std::string> developerDefinedTopics = {};
    bool subscribeOnDeviceIdTopic = true;
    bool handleScriptDoneMessages = false;
    bool logSocket = Constants::QEL_DEBUG_CONSOLE;
    bool logMessages = Constants::QEL_DEBUG_CONSOLE;
    /// Times the pause between batches. It limits real work, so it does not follow the runtime's clock.
    std::shared_ptr<Clock> pace = std::make_shared<SystemClock>();
};

/// The client's end of the push channel: while a user is signed in, it listens to this device's topic.
///
/// One thread waits on the socket. Another classifies what has arrived and passes it on to the main thread, a few
/// messages at a time, so that a flood cannot stall a frame. The port is the setting "server.push_port".
class ReceiverBehaviour final : public Singleton<ReceiverBehaviour>, public IPushSource {
public:
    static constexpr char UPDATE_THREAD_NAME[] = "receiver_behaviour_update_d9fdf2483861463fba9ab325190c6ce7";
    static constexpr char LISTENING_THREAD_NAME[] = "receiver_behaviour_listening_cbec2e6ef0104f5c884bdeec173d809f";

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

    void PassOnUntilStopped(std::stop_token stop);
    bool WaitForMessages(std::stop_token stop);
    void PassOnBatch();
    void OnReceivedHandler(const std::string& text);
    void Deliver(const MessageReceivedArgs& received);

    void Trace(const std::string& line) const;

    const ReceiverOptions m_options;
    std::vector<std::string> m_allTopics;
    bool m_subscribed = false;
    bool m_isStopped = false;

    std::mutex m_mutex;
    std::condition_variable_any m_arrived;
    std::deque<std::string> m_messages;
};

} // namespace orbisk::qel3
