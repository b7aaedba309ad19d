#pragma once

#include "platform/http/http_request.h"
#include "platform/runtime/clock.h"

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
///
/// A sent request's time-out counts on the runtime's clock, checked once a frame, so that a request without an answer
/// ends as TimedOut when that clock says so; libcurl keeps the same limit in real time, for frames that have stopped.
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
    /// Its time-out counts in real time.
    HttpResponsePtr Fetch(HttpMessage message, std::stop_token stop = {});

    /// Requests that were sent and whose ending has not been delivered yet.
    std::size_t PendingCount() const;

private:
    friend class HttpRequest;

    struct Flight {
        HttpRequestPtr request;
        /// For the whole exchange, or, for a streamed download, since its last fragment.
        Seconds timeout;
        Seconds deadline;
        /// A streamed download ends by then, however steadily it comes.
        Seconds endBy;
        std::string overdueText;
    };

    void Send(const HttpRequestPtr& request);
    void Cancel(std::uint64_t flight);
    HttpMessage WithCachePolicy(HttpMessage message) const;
    void MarkProcessing(std::uint64_t flight);
    void DeliverFragment(std::uint64_t flight, const std::string& bytes, std::int64_t received, std::int64_t announced);
    void DeliverResult(std::uint64_t flight, const TransferResult& result);
    void CancelOverdueFlights();

    MainLoop& m_mainLoop;
    const Clock& m_clock;
    std::atomic<bool> m_isCachingEnabled = true;
    mutable std::mutex m_mutex;
    /// The I/O thread knows a request only by its number, so requests are always released on the main thread.
    std::map<std::uint64_t, Flight> m_flights;
    std::unique_ptr<TransferLoop> m_loop;
};

} // namespace orbisk
