/*
 * One thread owns the XPUB socket, and the public methods only change shared state under the mutex
 * and wake that thread through an eventfd. Each round of its loop reads new subscriptions, then
 * sends the floods and after them the waiting messages. Whatever belongs to a device that has not
 * subscribed, or arrives during a hold, stays queued for a later round.
 */
#include "school_server/wire/publisher.h"

#include <sys/eventfd.h>
#include <zmq.hpp>

namespace orbisk::school {
namespace {

/// Bounds what gathers for devices that never come back.
constexpr std::size_t MAX_WAITING = 10'000;

} // namespace

Publisher::Publisher(int port) : m_wakeUp(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // The context is declared first so that the socket closes before it: terminating a context
    // blocks while one of its sockets is open.
    struct Channel {
        zmq::context_t context;
        zmq::socket_t socket{context, zmq::socket_type::xpub};
    };
    auto channel = std::make_unique<Channel>();
    channel->socket.set(zmq::sockopt::linger, 0);
    // Zero means no limit. With one, an XPUB socket silently drops messages for a subscriber whose
    // queue is full, and a large flood would lose part of its count.
    channel->socket.set(zmq::sockopt::sndhwm, 0);
    channel->socket.bind("tcp://127.0.0.1:" + (port ? std::to_string(port) : "*"));
    const std::string endpoint = channel->socket.get(zmq::sockopt::last_endpoint);
    m_port = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    // From here on only the new thread may touch the socket, as ZeroMQ sockets are not
    // thread-safe.
    m_thread = std::jthread([this, channel = std::move(channel)](std::stop_token stop) { Run(channel->socket, stop); });
}

void Publisher::Publish(const std::vector<PushMessage>& messages)
{
    const std::scoped_lock lock(m_mutex);
    m_waiting.insert(m_waiting.end(), messages.begin(), messages.end());
    // The limit is shared by all devices and the oldest go first: 9,990 waiting and 30 new ones
    // lose the first 20.
    while (m_waiting.size() > MAX_WAITING) {
        m_waiting.pop_front();
    }
    Wake();
}

void Publisher::Flood(const std::string& device, std::vector<std::string> texts, std::size_t count)
{
    // Without texts, the modulo in Run would divide by zero.
    if (texts.empty() || count == 0) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    m_floods.push_back({device, std::move(texts), count});
    Wake();
}

bool Publisher::IsSubscribed(const std::string& device) const
{
    const std::scoped_lock lock(m_mutex);
    return m_subscribed.contains(device);
}

void Publisher::Hold(bool hold)
{
    const std::scoped_lock lock(m_mutex);
    m_hold = hold;
    Wake();
}

void Publisher::Run(zmq::socket_t& socket, std::stop_token stop)
{
    const std::stop_callback wake(stop, [this] { Wake(); });
    zmq_pollitem_t items[] = {{socket.handle(), 0, ZMQ_POLLIN, 0}, {nullptr, m_wakeUp.Get(), ZMQ_POLLIN, 0}};
    while (!stop.stop_requested()) {
        // There is no timeout, so a change to the queues or the hold has to call Wake, or it goes
        // unnoticed until something else ends the wait.
        zmq_poll(items, 2, -1);
        // Reading resets the counter, so several wakes merge into one round. It comes before the
        // queues are taken: a wake that arrives later ends the next poll at once.
        eventfd_t ignored = 0;
        ::eventfd_read(m_wakeUp.Get(), &ignored);

        ReadSubscriptions(socket);
        for (const auto& [device, texts, count] : TakeFloods()) {
            for (std::size_t i = 0; i < count && !stop.stop_requested(); ++i) {
                // Two texts and a count of 5 send texts 0, 1, 0, 1, 0.
                const std::string& text = texts[i % texts.size()];
                zmq_send(socket.handle(), device.data(), device.size(), ZMQ_SNDMORE);
                zmq_send(socket.handle(), text.data(), text.size(), 0);
            }
        }
        for (const auto& [device, text] : TakeDeliverable()) {
            zmq_send(socket.handle(), device.data(), device.size(), ZMQ_SNDMORE);
            zmq_send(socket.handle(), text.data(), text.size(), 0);
        }
    }
}

void Publisher::ReadSubscriptions(zmq::socket_t& socket)
{
    // One byte, 1 for a topic's first subscriber and 0 when its last has gone, then the topic.
    for (zmq::message_t message; zmq_msg_recv(message.handle(), socket.handle(), ZMQ_DONTWAIT) > 0;) {
        const std::string text = message.to_string();
        const std::scoped_lock lock(m_mutex);
        if (text.front() == 1) {
            m_subscribed.insert(text.substr(1));
        } else {
            m_subscribed.erase(text.substr(1));
        }
    }
}

std::vector<PushMessage> Publisher::TakeDeliverable()
{
    return TakeDeliverable(m_waiting);
}

std::vector<Publisher::Flooding> Publisher::TakeFloods()
{
    return TakeDeliverable(m_floods);
}

template <class Queue>
std::vector<typename Queue::value_type> Publisher::TakeDeliverable(Queue& queue)
{
    // One lock spans the copy and the erase. If a subscription changed in between, a message could
    // be erased without having been copied. Sending happens after the lock is released.
    const std::scoped_lock lock(m_mutex);
    const auto deliverable = [this](const auto& each) { return !m_hold && m_subscribed.contains(each.device); };
    std::vector<typename Queue::value_type> taken;
    std::ranges::copy_if(queue, std::back_inserter(taken), deliverable);
    std::erase_if(queue, deliverable);
    return taken;
}

void Publisher::Wake() const
{
    ::eventfd_write(m_wakeUp.Get(), 1);
}

} // namespace orbisk::school
