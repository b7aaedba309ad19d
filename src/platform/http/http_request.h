#pragma once

#include "platform/http/http_fwd.h"
#include "platform/http/http_headers.h"
#include "platform/http/http_response.h"
#include "platform/identity/uri.h"
#include "platform/runtime/event.h"
#include "platform/text/enum_names.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete };

enum class HttpRequestState { Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };
ORBISK_ENUM_NAMES(HttpRequestState, Initial, Queued, Processing, Finished, Error, Aborted, ConnectionTimedOut,
                  TimedOut);

/// "GET", "POST" and so on.
std::string_view ToString(HttpMethod method);

struct HttpCredentials {
    enum class Scheme { Basic, Digest };

    Scheme scheme = Scheme::Basic;
    std::string username;
    std::string password;
};

/// What an answer may cost. One that passes a limit ends its request, with a text that names the limit, as an Error, or
/// as TimedOut when it is the time of a download. The defaults stand far above the largest answer of a school, so that
/// a hostile or broken server can fill neither the memory nor the disk, nor hold a download for ever.
struct HttpLimits {
    /// As the body comes over the wire, and once it is decoded.
    std::int64_t body = std::int64_t{64} << 20;
    std::int64_t decodedBody = std::int64_t{128} << 20;
    /// A streamed download comes unencoded, may be larger and may take longer, but not without end.
    std::int64_t streamed = std::int64_t{4} << 30;
    std::chrono::milliseconds streamingTime = std::chrono::hours(2);
};

/// What a request sends, and how. The client takes a copy at every send.
struct HttpMessage {
    Uri uri;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    /// Sent as the body with any method, unless there is a raw body.
    UrlFields fields;
    /// The fields travel as multipart/form-data, whatever "Content-Type" was set, and not URL-encoded.
    bool isMultipart = false;
    std::optional<std::string> rawBody;
    std::optional<HttpCredentials> credentials;
    bool isCookiesEnabled = true;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
    /// For the whole exchange. A streamed download may take longer, but not stall for as long.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    /// Above zero, the body of a successful answer goes to OnFragment, in pieces of about this size.
    std::size_t streamFragmentSize = 0;

    HttpLimits limits;
};

using HttpCallback = Callback<const HttpRequestPtr&, const HttpResponsePtr&>;

/// One HTTP request, which may be sent again once it has ended.
///
///     auto request = Make<HttpRequest>(uri, HttpMethod::Post, HttpCallback{this, &Item::DoOnLoaded});
///     request->AddField("name", name);
///     request->Send();
///
/// One thread sets it up and sends it; State(), Response() and Abort() are safe on any. The client keeps it alive while
/// it is in flight. Every send ends in exactly one OnFinished, on the main thread and never inside Send() or Abort().
class HttpRequest : public Owner {
public:
    explicit HttpRequest(Uri uri, HttpMethod method = HttpMethod::Get, HttpCallback onFinished = {});

    /// The response is null unless the state is Finished. The handlers stay attached for a re-send.
    Event<const HttpRequestPtr&, const HttpResponsePtr&> OnFinished;
    /// The next piece of a streamed body.
    Event<const std::string&> OnFragment;
    /// Bytes received and bytes announced (0 if unknown); raised after each fragment.
    Event<std::int64_t, std::int64_t> OnProgress;

    /// Free for the sender's use.
    std::any Tag;

    const HttpMessage& Message() const { return m_message; }
    const Uri& GetUri() const { return m_message.uri; }
    void SetUri(Uri uri) { m_message.uri = std::move(uri); }
    HttpMethod Method() const { return m_message.method; }

    const HttpHeaders& Headers() const { return m_message.headers; }
    void AddHeader(std::string name, std::string value) { m_message.headers.Add(std::move(name), std::move(value)); }
    void SetHeader(std::string name, std::string value) { m_message.headers.Set(std::move(name), std::move(value)); }
    void RemoveHeader(std::string_view name) { m_message.headers.Remove(name); }

    const UrlFields& Fields() const { return m_message.fields; }
    void AddField(std::string name, std::string value);
    void UseMultipartForm() { m_message.isMultipart = true; }
    void SetRawBody(std::string body) { m_message.rawBody = std::move(body); }

    void SetCredentials(HttpCredentials credentials) { m_message.credentials = std::move(credentials); }
    void SetCookiesEnabled(bool enabled) { m_message.isCookiesEnabled = enabled; }
    void SetConnectTimeout(std::chrono::milliseconds timeout) { m_message.connectTimeout = timeout; }
    void SetTimeout(std::chrono::milliseconds timeout) { m_message.timeout = timeout; }
    void UseStreaming(std::size_t fragmentSize) { m_message.streamFragmentSize = fragmentSize; }
    void SetLimits(HttpLimits limits) { m_message.limits = limits; }

    /// The one handler that sees every ending ahead of OnFinished. An empty callback removes it.
    void SetInspector(HttpCallback inspector);

    HttpRequestState State() const;
    bool IsInFlight() const;
    /// Whether it ended in Error, ConnectionTimedOut or TimedOut.
    bool IsNetworkFailure() const;
    HttpResponsePtr Response() const;
    /// What went wrong, after a network failure.
    std::string ErrorText() const;

    /// Hands the request to the client as it stands. Throws if it is in flight.
    void Send();
    /// Ends a request in flight as Aborted; OnFinished still follows. Does nothing otherwise.
    void Abort();
    /// Empties the events, then aborts: only the inspector hears of the request again.
    void Dispose();
    bool IsDisposed() const;

    /// Ends the request here and now in place of the network: runs the inspector, then OnFinished.
    void Complete(HttpRequestState state, HttpResponsePtr response, std::string errorText = {});
    /// Ends a request that will not be sent: it is Initial, and OnFinished runs at once without a response.
    void Refuse();

private:
    friend class HttpClient;

    void BeginFlight(std::uint64_t flight);
    void MarkProcessing();

    HttpMessage m_message;

    mutable std::mutex m_mutex;
    HttpCallback m_inspector;
    HttpRequestState m_state = HttpRequestState::Initial;
    HttpResponsePtr m_response;
    std::string m_errorText;
    /// The client's number for the send whose ending is still to be delivered, or 0.
    std::uint64_t m_flight = 0;
    bool m_isDisposed = false;
};

} // namespace orbisk
