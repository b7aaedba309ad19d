#include "platform/push/subscriber_socket.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <zmq_addon.hpp>

#include <system_error>

namespace orbisk {

struct SubscriberSocket::State {
    ~State() { close(wakeUp); }

    /// Blocks until the socket or the wake-up has something, or a signal arrives.
    void Wait()
    {
        zmq_pollitem_t items[] = {{socket.handle(), 0, ZMQ_POLLIN, 0}, {nullptr, wakeUp, ZMQ_POLLIN, 0}};
        if (zmq_poll(items, std::size(items), -1) < 0 && zmq_errno() != EINTR)
            throw zmq::error_t();
        eventfd_t count = 0;
        eventfd_read(wakeUp, &count);
    }

    zmq::context_t context;
    zmq::socket_t socket{context, zmq::socket_type::sub};
    const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

SubscriberSocket::SubscriberSocket() : m_state(std::make_unique<State>())
{
    if (m_state->wakeUp < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    m_state->socket.set(zmq::sockopt::rcvhwm, MAX_WAITING);
    m_state->socket.set(zmq::sockopt::linger, 0);
    // A subscriber never writes, so only keep-alive probes tell it that a connection has died silently.
    m_state->socket.set(zmq::sockopt::tcp_keepalive, 1);
    m_state->socket.set(zmq::sockopt::tcp_keepalive_idle, 60);
    // Far above any notice of a school, 4 MiB: a peer that sends more is cut off before the memory fills.
    m_state->socket.set(zmq::sockopt::maxmsgsize, std::int64_t{4} << 20);
}

SubscriberSocket::~SubscriberSocket() = default;

void SubscriberSocket::Connect(const std::string& address)
{
    // With IPv6 on, a host name resolves to its IPv6 address alone, where few servers listen.
    m_state->socket.set(zmq::sockopt::ipv6, address.find('[') != std::string::npos);
    m_state->socket.connect(address);
}

void SubscriberSocket::Disconnect(const std::string& address)
{
    m_state->socket.disconnect(address);
}

void SubscriberSocket::Subscribe(const std::string& topic)
{
    m_state->socket.set(zmq::sockopt::subscribe, topic);
}

std::optional<PushMessage> SubscriberSocket::Receive(std::stop_token stop)
{
    const std::stop_callback wake(stop, [this] { eventfd_write(m_state->wakeUp, 1); });
    while (!stop.stop_requested()) {
        std::vector<zmq::message_t> frames;
        if (!zmq::recv_multipart(m_state->socket, std::back_inserter(frames), zmq::recv_flags::dontwait))
            m_state->Wait();
        else if (frames.size() == 2)
            return PushMessage{frames[0].to_string(), frames[1].to_string()};
    }
    return std::nullopt;
}

} // namespace orbisk
