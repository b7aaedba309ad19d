#pragma once

#include "school_server/model/records.h"
#include "school_server/wire/descriptor.h"

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zmq {
class socket_t;
}

namespace orbisk::school {

/// The push channel: two frames, the device and the text. A client posts its first event before its subscriber has
/// connected, so a device's messages wait until it subscribes. Any thread may call it.
class Publisher {
public:
    /// Port 0 means any free one. Throws if the port is taken.
    explicit Publisher(int port);

    int Port() const { return m_port; }
    void Publish(const std::vector<PushMessage>& messages);
    /// Ahead of what waits: `count` messages to one device, cycling through `texts`, as a hostile sender would.
    void Flood(const std::string& device, std::vector<std::string> texts, std::size_t count);
    bool IsSubscribed(const std::string& device) const;
    void Hold(bool hold);

private:
    void Run(zmq::socket_t& socket, std::stop_token stop);
    void ReadSubscriptions(zmq::socket_t& socket);
    struct Flooding {
        std::string device;
        std::vector<std::string> texts;
        std::size_t count = 0;
    };

    std::vector<PushMessage> TakeDeliverable();
    std::vector<Flooding> TakeFloods();
    /// What may go out now, in order.
    template <class Queue>
    std::vector<typename Queue::value_type> TakeDeliverable(Queue& queue);
    void Wake() const;

    int m_port = 0;
    Descriptor m_wakeUp;
    mutable std::mutex m_mutex;
    std::set<std::string> m_subscribed;
    std::deque<PushMessage> m_waiting;
    std::vector<Flooding> m_floods;
    bool m_hold = false;
    std::jthread m_thread;
};

} // namespace orbisk::school
