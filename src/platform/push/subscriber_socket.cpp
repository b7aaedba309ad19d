#include "platform/push/subscriber_socket.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <zmq_addon.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <vector>

namespace orbisk {

struct SubscriberSocket::State {
    State() { Open(); }
    ~State() { close(wakeUp); }

    /// A socket with our options, and a monitor that tells when one of its connections ends.
    void Open()
    {
        monitor.reset();
        socket = zmq::socket_t(context, zmq::socket_type::sub);
        socket.set(zmq::sockopt::rcvhwm, MAX_WAITING);
        socket.set(zmq::sockopt::linger, 0);
        // A subscriber never writes, so only keep-alive probes tell it that a connection has died silently.
        socket.set(zmq::sockopt::tcp_keepalive, 1);
        socket.set(zmq::sockopt::tcp_keepalive_idle, 60);
        // Far above any notice of a school, 4 MiB: a peer that sends more is cut off before the memory fills.
        socket.set(zmq::sockopt::maxmsgsize, std::int64_t{4} << 20);
        static std::atomic<std::uint64_t> monitors = 0;
        const std::string endpoint = fmt::format("inproc://subscriber-monitor-{}", ++monitors);
        if (zmq_socket_monitor(socket.handle(), endpoint.c_str(), ZMQ_EVENT_DISCONNECTED) != 0)
            throw zmq::error_t();
        monitor.emplace(context, zmq::socket_type::pair);
        monitor->set(zmq::sockopt::linger, 0);
        monitor->connect(endpoint);
    }

    /// A connection cut for a protocol error, such as a message over the size limit, is never made again by the
    /// library, so a socket that lost one is opened again, with its addresses and topics. What it had already
    /// received is read first.
    void Reopen()
    {
        isCut = false;
        Open();
        for (const std::string& address : addresses)
            Connect(address);
        for (const std::string& topic : topics)
            socket.set(zmq::sockopt::subscribe, topic);
    }

    void Connect(const std::string& address)
    {
        // With IPv6 on, a host name resolves to its IPv6 address alone, where few servers listen.
        socket.set(zmq::sockopt::ipv6, address.find('[') != std::string::npos);
        socket.connect(address);
    }

    /// Blocks until the socket, its monitor or the wake-up has something, or a signal arrives.
    void Wait()
    {
        zmq_pollitem_t items[] = {{socket.handle(), 0, ZMQ_POLLIN, 0},
                                  {monitor->handle(), 0, ZMQ_POLLIN, 0},
                                  {nullptr, wakeUp, ZMQ_POLLIN, 0}};
        if (zmq_poll(items, std::size(items), -1) < 0 && zmq_errno() != EINTR)
            throw zmq::error_t();
        std::vector<zmq::message_t> event;
        while (zmq::recv_multipart(*monitor, std::back_inserter(event), zmq::recv_flags::dontwait)) {
            isCut = true;
            event.clear();
        }
        eventfd_t count = 0;
        eventfd_read(wakeUp, &count);
    }

    zmq::context_t context;
    zmq::socket_t socket;
    std::optional<zmq::socket_t> monitor;
    std::vector<std::string> addresses;
    std::vector<std::string> topics;
    bool isCut = false;
    const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

SubscriberSocket::SubscriberSocket() : m_state(std::make_unique<State>())
{
    if (m_state->wakeUp < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

SubscriberSocket::~SubscriberSocket() = default;

void SubscriberSocket::Connect(const std::string& address)
{
    m_state->Connect(address);
    m_state->addresses.push_back(address);
}

void SubscriberSocket::Disconnect(const std::string& address)
{
    m_state->socket.disconnect(address);
    std::erase(m_state->addresses, address);
}

void SubscriberSocket::Subscribe(const std::string& topic)
{
    m_state->socket.set(zmq::sockopt::subscribe, topic);
    m_state->topics.push_back(topic);
}

std::optional<PushMessage> SubscriberSocket::Receive(std::stop_token stop)
{
    const std::stop_callback wake(stop, [this] { eventfd_write(m_state->wakeUp, 1); });
    while (!stop.stop_requested()) {
        std::vector<zmq::message_t> frames;
        if (zmq::recv_multipart(m_state->socket, std::back_inserter(frames), zmq::recv_flags::dontwait)) {
            if (frames.size() == 2)
                return PushMessage{frames[0].to_string(), frames[1].to_string()};
        } else if (m_state->isCut) {
            m_state->Reopen();
        } else {
            m_state->Wait();
        }
    }
    return std::nullopt;
}

} // namespace orbisk
