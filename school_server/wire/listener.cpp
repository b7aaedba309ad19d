/*
 * Accepts loopback connections on one thread and serves each on a thread of its own, all sharing
 * one TLS context and request handler. The constructor binds a socket that never listens, which
 * fixes the port number; each start binds a second socket to that number and listens on it.
 * Stopping destroys the acceptor thread object, which requests a stop and joins, and the accept
 * loop joins its client threads before it returns.
 */
#include "school_server/wire/listener.h"

#include <arpa/inet.h>
#include <list>
#include <netinet/tcp.h>
#include <openssl/ssl.h>

namespace orbisk::school {
namespace {

void Check(int result, const char* what)
{
    if (result != 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

int NewSocket()
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

/// Returns the port that it got.
int Bind(const Descriptor& socket, int port)
{
    // With this option on both sockets, Linux lets the listening socket bind a port that the
    // reservation already holds, since the reservation never listens.
    const int on = 1;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); // Accepted sockets inherit it.

    sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Check(::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), "bind");
    // For port 0 the kernel picks a number during bind, so it has to be read back from the socket.
    Check(::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

std::shared_ptr<SSL_CTX> MakeTlsContext(const CertificateFiles& files)
{
    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), files.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), files.privateKey.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("Cannot use the certificate " + files.certificate.string());
    }
    return context;
}

// The thread comes last so that it is destroyed, and thereby joined, before the flag and the
// socket that it uses.
struct Client {
    explicit Client(int accepted) : socket(accepted) {}

    Descriptor socket;
    std::atomic<bool> done = false;
    std::jthread thread;
};

} // namespace

Listener::Listener(int port, const CertificateFiles& certificate, RequestHandler handler)
    : m_tls(MakeTlsContext(certificate)),
      m_handler(std::move(handler)),
      m_reservation(NewSocket()),
      m_port(Bind(m_reservation, port))
{}

void Listener::Start()
{
    const std::scoped_lock lock(m_mutex);
    if (m_acceptor.joinable()) {
        return;
    }
    auto socket = std::make_unique<Descriptor>(NewSocket());
    Bind(*socket, m_port);
    Check(::listen(socket->Get(), SOMAXCONN), "listen");
    m_acceptor =
        std::jthread([this, socket = std::move(socket)](std::stop_token stop) { Accept(socket->Get(), stop); });
}

void Listener::Stop()
{
    // Declared before the lock, so it is destroyed after the lock is released: the join does not
    // hold the mutex.
    std::jthread leaving;
    const std::scoped_lock lock(m_mutex);
    leaving.swap(m_acceptor);
}

void Listener::Accept(int listening, std::stop_token stop)
{
    // A stop request alone would not wake a blocked accept4; shutting the listening socket down
    // makes it return.
    const std::stop_callback wake(stop, [listening] { ::shutdown(listening, SHUT_RDWR); });
    std::list<Client> clients;
    while (!stop.stop_requested()) {
        const int accepted = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        clients.remove_if([](const Client& client) { return client.done.load(); });
        if (accepted >= 0) {
            Client& client = clients.emplace_back(accepted);
            // The captured reference stays valid because a list never moves its elements when
            // others are added or removed.
            client.thread = std::jthread([this, &client, stop] {
                ServeConnection(client.socket.Get(), m_tls.get(), m_handler, stop);
                client.done = true;
            });
        }
    }
}

} // namespace orbisk::school
