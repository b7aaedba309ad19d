#pragma once

#include "platform/tls/self_signed_certificate.h"
#include "school_server/wire/connection.h"
#include "school_server/wire/descriptor.h"

#include <memory>
#include <mutex>
#include <thread>

namespace orbisk::school {

/// Accepts HTTP and HTTPS connections on one loopback port and gives each a thread. Starts out stopped.
class Listener {
public:
    /// Port 0 means any free one. Throws std::system_error if the port is taken.
    Listener(int port, const CertificateFiles& certificate, RequestHandler handler);

    int Port() const { return m_port; }
    void Start();
    /// Cuts all connections and waits for their threads. The port stays reserved, but refuses connections.
    void Stop();

private:
    void Accept(int listening, std::stop_token stop);

    std::shared_ptr<ssl_ctx_st> m_tls;
    RequestHandler m_handler;
    Descriptor m_reservation;
    int m_port;
    std::mutex m_mutex;
    std::jthread m_acceptor;
};

} // namespace orbisk::school
