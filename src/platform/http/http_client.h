#pragma once

#include "platform/http/http_request.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <stop_token>

namespace orbisk {

class TransferLoop;

/// Runs every HTTP request of the process on one I/O thread, over kept-alive connections. Safe on any thread.
/// Certificates are always verified. When the runtime closes, requests in flight are dropped without a completion.
class HttpClient {
public:
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient();

    /// Trusts the certificates of this PEM file beside the system's. Starts as the settings say.
    void SetExtraCaFile(std::filesystem::path file);

    /// Whether caches on the way may answer. While it is off, requests carry "Cache-Control: no-cache".
    bool IsCachingEnabled() const { return m_isCachingEnabled; }
    void SetCachingEnabled(bool enabled) { m_isCachingEnabled = enabled; }

    /// For worker threads: sends the message and waits. Null if no answer came, and at once when a stop is requested.
    HttpResponsePtr Fetch(HttpMessage message, std::stop_token stop = {});

    /// Requests that were sent and whose ending has not been delivered yet.
    std::size_t PendingCount() const;

private:
    friend class HttpRequest;
    class Flights;

    void Send(const HttpRequestPtr& request);
    void Cancel(std::uint64_t flight);
    HttpMessage WithCachePolicy(HttpMessage message) const;

    std::atomic<bool> m_isCachingEnabled = true;
    std::shared_ptr<Flights> m_flights;
    std::unique_ptr<TransferLoop> m_loop;
};

} // namespace orbisk
