#pragma once

#include "platform/http/http_request.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <stop_token>

namespace orbisk {

class MainLoop;
class TransferLoop;
struct TransferResult;

/// Runs every HTTP request of the process on one I/O thread, over kept-alive connections. Safe on any thread.
/// Certificates are always verified. When the runtime closes, requests in flight are dropped without a completion.
class HttpClient : public Owner {
public:
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient() override;

    /// Trusts the certificates of this PEM file beside the system's. Starts as the setting "server.ca_file".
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

    void Send(const HttpRequestPtr& request);
    void Cancel(std::uint64_t flight);
    HttpMessage WithCachePolicy(HttpMessage message) const;
    void MarkProcessing(std::uint64_t flight);
    void DeliverFragment(std::uint64_t flight, const std::string& bytes, std::int64_t received, std::int64_t announced);
    void DeliverResult(std::uint64_t flight, const TransferResult& result);

    MainLoop& m_mainLoop;
    std::atomic<bool> m_isCachingEnabled = true;
    mutable std::mutex m_mutex;
    /// The I/O thread knows a request only by its number, so requests are always released on the main thread.
    std::map<std::uint64_t, HttpRequestPtr> m_flights;
    std::unique_ptr<TransferLoop> m_loop;
};

} // namespace orbisk
