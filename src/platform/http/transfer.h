#pragma once

#include "platform/http/http_request.h"

#include <curl/curl.h>

#include <functional>

namespace orbisk {

struct TransferResult {
    HttpRequestState state = HttpRequestState::Error;
    HttpResponsePtr response;
    std::string errorText;
};

/// Hears of one transfer, on the I/O thread. Only `onEnded` is required; it is called last.
struct TransferListener {
    std::function<void()> onStarted;
    std::function<void(std::string fragment, std::int64_t received, std::int64_t announced)> onFragment;
    std::function<void(TransferResult)> onEnded;
};

/// One send of one message as a libcurl handle. Used on the I/O thread only.
class Transfer {
public:
    Transfer(HttpMessage message, std::string extraCaFile, TransferListener listener);

    /// Sets `handle` up, ready to be added to a multi handle, and owns it from here on. The handle is new, or one
    /// that `Release` gave back. `cookies` is the jar that all requests share.
    CURL* Open(CURL* handle, CURLSH* cookies);
    CURL* Handle() const { return m_handle.get(); }
    /// After the ending: the handle, cleared of this transfer's settings and free for the next one; null if it keeps
    /// state that a reset does not clear (cookies, an authentication), which the next request must not inherit.
    CURL* Release();

    void Finish(CURLcode code);
    void Abort();

    /// Whether `received` bytes of the body keep within the message's limits; if not, notes which one they pass.
    bool IsWithinLimit(std::int64_t received, bool isDecoded);

private:
    template <class T, auto FREE>
    struct Free {
        void operator()(T* object) const { FREE(object); }
    };

    template <class Value>
    void Set(CURLoption option, Value value);
    void SetUpConnection();
    void SetUpReceiving();
    void SetUpBody();
    void SetUpHeaders();
    void SetUpCredentials();

    void ReceiveHeaderLine(std::string_view line);
    void ReceiveBody(std::string_view bytes);
    bool IsStreaming() const;
    void FlushFragment();

    HttpMessage m_message;
    std::string m_extraCaFile;
    TransferListener m_listener;

    bool m_isConnected = false;
    int m_statusCode = 0;
    std::string m_reason;
    HttpHeaders m_responseHeaders;
    std::string m_body;
    std::int64_t m_streamed = 0;
    /// Bytes of the current answer's body after decoding, streamed or not.
    std::int64_t m_decoded = 0;
    std::string m_passedLimit;
    bool m_isRedirectRefused = false;
    char m_errorText[CURL_ERROR_SIZE] = {};

    std::unique_ptr<curl_slist, Free<curl_slist, curl_slist_free_all>> m_headerList;
    std::unique_ptr<curl_mime, Free<curl_mime, curl_mime_free>> m_multipart;
    // Last, because it refers to the members above until it is freed.
    std::unique_ptr<CURL, Free<CURL, curl_easy_cleanup>> m_handle;
};

} // namespace orbisk
