#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace orbisk {

struct PushMessage {
    std::string topic;
    std::string text;

    bool operator==(const PushMessage&) const = default;
};

/// A ZeroMQ subscriber that reconnects by itself. It holds at most `MAX_WAITING` messages that nobody has received;
/// beyond them the sender's side drops what it would send, so a flood costs bounded memory here.
/// It belongs to one thread and shares no state with other sockets. Closing it does not wait. Socket errors throw.
class SubscriberSocket {
public:
    static constexpr int MAX_WAITING = 1000;

    SubscriberSocket();
    ~SubscriberSocket();

    /// `address` is like "tcp://host:14701". Returns before the connection is made.
    void Connect(const std::string& address);
    void Disconnect(const std::string& address);
    /// Receives the messages whose topic begins with `topic`.
    void Subscribe(const std::string& topic);

    /// Waits for the next message of two frames; others are dropped. Empty, at once, when a stop is requested.
    std::optional<PushMessage> Receive(std::stop_token stop);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orbisk
