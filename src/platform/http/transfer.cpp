/*
 * Turns one message into a configured libcurl handle, and what libcurl reports into one result for
 * the listener. Open applies the settings; during the transfer libcurl calls ReceiveHeaderLine and
 * ReceiveBody through Deliver, which gather the answer or pass its body on in fragments. A
 * callback that stops the transfer leaves its reason in m_passedLimit or m_isRedirectRefused, and
 * Finish reads these to choose the ending. libcurl holds pointers to this object and its members,
 * so it must stay in place until the handle is reset or freed.
 */
#include "platform/http/transfer.h"

#include "platform/errors.h"
#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <charconv>

namespace orbisk {
namespace {

constexpr long MAX_REDIRECTS = 10;

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Without this, a text of blanks alone would make substr throw. In " a b\r\n" the first kept
    // position is 1 and the last 3, so three characters remain.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsLoopback(std::string_view host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool IsRedirect(int statusCode)
{
    return statusCode == 301 || statusCode == 302 || statusCode == 303 || statusCode == 307 || statusCode == 308;
}

/// Scheme, host and port, the last filled in when the address leaves it out; empty for what is no address.
std::string OriginOf(CURLU* address)
{
    std::string origin;
    // With the default port filled in, an https address gives "https|name|443|" whether or not it
    // spells out 443.
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(address, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
            return {};
        origin += ToLower(text) + "|";
        curl_free(text);
    }
    return origin;
}

/// Whether `location`, read against `current`, names the same scheme, host and port.
bool IsSameOrigin(const char* current, const std::string& location)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> from(curl_url(), &curl_url_cleanup);
    if (!current || curl_url_set(from.get(), CURLUPART_URL, current, 0) != CURLUE_OK)
        return false;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> to(curl_url_dup(from.get()), &curl_url_cleanup);
    // Set on a copy of the current address, a relative location such as "/login" is resolved
    // against it and keeps its origin.
    if (curl_url_set(to.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return false;
    const std::string origin = OriginOf(from.get());
    // Two addresses without a readable origin would both give an empty text, which must not count
    // as a match.
    return !origin.empty() && origin == OriginOf(to.get());
}

/// Older libcurl keeps a pointer to the last header of a handle's last answer across a reset, and follows it when the
/// next answer on the handle begins with a folded header line: an answer that any server can send. There, a handle
/// serves one transfer only.
bool IsResetHandleSafe()
{
    static const bool isSafe = curl_version_info(CURLVERSION_NOW)->version_num >= CURL_VERSION_BITS(8, 5, 0);
    return isSafe;
}

std::string Mebibytes(std::int64_t bytes)
{
    return fmt::format("{:g} MiB", static_cast<double>(bytes) / (1 << 20));
}

/// A libcurl data callback that calls a member, and turns an exception into a failed transfer.
template <void (Transfer::*RECEIVE)(std::string_view)>
std::size_t Deliver(char* data, std::size_t, std::size_t size, void* transfer)
{
    // libcurl is C code, which an exception must not cross. The error value makes it end the
    // transfer, and Finish then finds the reason in the members.
    try {
        (static_cast<Transfer*>(transfer)->*RECEIVE)({data, size});
        return size;
    } catch (const std::exception&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

} // namespace

Transfer::Transfer(HttpMessage message, std::string extraCaFile, TransferListener listener)
    : m_message(std::move(message)), m_extraCaFile(std::move(extraCaFile)), m_listener(std::move(listener))
{}

template <class Value>
void Transfer::Set(CURLoption option, Value value)
{
    curl_easy_setopt(m_handle.get(), option, value);
}

CURL* Transfer::Open(CURL* handle, CURLSH* cookies)
{
    m_handle.reset(handle);
    SetUpConnection();
    SetUpReceiving();
    // Ahead of the headers, because it may add or remove a "Content-Type".
    SetUpBody();
    SetUpHeaders();
    SetUpCredentials();
    if (m_message.isCookiesEnabled) {
        Set(CURLOPT_SHARE, cookies);
        Set(CURLOPT_COOKIEFILE, "");
    }
    if (m_listener.onStarted)
        m_listener.onStarted();
    return m_handle.get();
}

void Transfer::SetUpConnection()
{
    Set(CURLOPT_URL, m_message.uri.ToString().c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Only within the same scheme, host and port: ReceiveHeaderLine stops the others, so that a form with a password
    // never follows a redirect to somebody else.
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A request that starts on https cannot be led down to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, m_message.uri.Scheme() == "https" ? "https" : "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    if (IsLoopback(m_message.uri.Host()))
        Set(CURLOPT_PROXY, "");

    // The file takes the place of the system's bundle; the system's certificate folder stays trusted.
    if (!m_extraCaFile.empty())
        Set(CURLOPT_CAINFO, m_extraCaFile.c_str());

    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_message.connectTimeout.count()));
    if (m_message.streamFragmentSize == 0) {
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_message.timeout.count()));
    } else {
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_message.limits.streamingTime.count()));
        // Fewer than one byte a second, for as long as the message's timeout, counts as a stall
        // and ends the download as a time-out.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // libcurl takes whole seconds, and rounding 500 ms down to 0 would switch the stall check
        // off. Rounded up, 1500 ms become 2 s.
        Set(CURLOPT_LOW_SPEED_TIME,
            static_cast<long>(std::chrono::ceil<std::chrono::seconds>(m_message.timeout).count()));
    }

    // libcurl calls the function once a connection stands and before it sends the request. The
    // flag lets Finish tell a time-out while connecting from a later one.
    Set(CURLOPT_PREREQDATA, &m_isConnected);
    Set(
        CURLOPT_PREREQFUNCTION, +[](void* isConnected, char*, char*, int, int) -> int {
            *static_cast<bool*>(isConnected) = true;
            return CURL_PREREQFUNC_OK;
        });
}

void Transfer::SetUpReceiving()
{
    Set(CURLOPT_ERRORBUFFER, m_errorText);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Deliver<&Transfer::ReceiveHeaderLine>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Deliver<&Transfer::ReceiveBody>);
    // The status is still unknown, so the choice rests on the message alone. IsWithinLimit, asked
    // by the progress function below, also looks at the status and holds a failed download's error
    // page to the body limit.
    Set(CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(m_message.streamFragmentSize > 0 ? m_message.limits.streamed : m_message.limits.body));
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFODATA, this);
    Set(
        CURLOPT_XFERINFOFUNCTION, +[](void* transfer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) -> int {
            return static_cast<Transfer*>(transfer)->IsWithinLimit(received, false) ? 0 : 1;
        });
    // A streamed body stays uncompressed, so that its progress can be told from the announced length.
    if (m_message.streamFragmentSize == 0)
        Set(CURLOPT_ACCEPT_ENCODING, "");
}

void Transfer::SetUpBody()
{
    const HttpMethod method = m_message.method;
    if (method == HttpMethod::Head) {
        Set(CURLOPT_NOBODY, 1L);
        return;
    }

    const bool hasContent = m_message.rawBody || !m_message.fields.empty();
    if (!hasContent && method == HttpMethod::Get)
        return;
    // The body options below make libcurl send a POST. This replaces only the method's name, so
    // that a PUT or DELETE can carry its body the same way.
    if (method != HttpMethod::Post)
        Set(CURLOPT_CUSTOMREQUEST, std::string(ToString(method)).c_str());

    if (m_message.isMultipart && !m_message.rawBody) {
        // libcurl writes its own, with the boundary that separates the parts.
        m_message.headers.Remove("Content-Type");
        m_multipart.reset(curl_mime_init(m_handle.get()));
        for (const auto& [name, value] : m_message.fields) {
            curl_mimepart* part = curl_mime_addpart(m_multipart.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        Set(CURLOPT_MIMEPOST, m_multipart.get());
        return;
    }

    // Encoded fields become the raw body, so the options below serve both cases. A form needs no
    // "Content-Type" here, since libcurl names the URL-encoded type by default.
    if (!m_message.rawBody)
        m_message.rawBody = EncodeForm(m_message.fields);
    else if (!m_message.headers.Contains("Content-Type"))
        m_message.headers.Add("Content-Type", "application/octet-stream");
    // Told explicitly, so that a null byte does not cut the body short. libcurl does not copy the
    // data: rawBody must stay unchanged until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_message.rawBody->size()));
    Set(CURLOPT_POSTFIELDS, m_message.rawBody->data());
}

void Transfer::SetUpHeaders()
{
    // Waiting for "100 Continue" costs a round trip.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // libcurl reads "Name:" as an order to leave a header out, and "Name;" as one to send it
    // without a value.
    for (const auto& [name, value] : m_message.headers)
        list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    m_headerList.reset(list);
    Set(CURLOPT_HTTPHEADER, list);
}

void Transfer::SetUpCredentials()
{
    if (!m_message.credentials)
        return;
    const HttpCredentials& credentials = *m_message.credentials;
    // Basic goes out with the first request, while Digest has to wait for the server's challenge.
    Set(CURLOPT_HTTPAUTH, credentials.scheme == HttpCredentials::Scheme::Basic ? CURLAUTH_BASIC : CURLAUTH_DIGEST);
    Set(CURLOPT_USERNAME, credentials.username.c_str());
    Set(CURLOPT_PASSWORD, credentials.password.c_str());
}

void Transfer::ReceiveHeaderLine(std::string_view line)
{
    line = TrimBlanks(line);
    if (line.starts_with("HTTP/")) {
        // A redirect or a challenge came before: only the last answer counts.
        m_responseHeaders = {};
        m_body.clear();
        m_decoded = 0;
        // "HTTP/1.1 404 Not Found" leaves "404 Not Found", hence the code 404 and the reason "Not
        // Found". In a line without a blank, min keeps substr from throwing.
        const std::string_view status = TrimBlanks(line.substr(std::min(line.find(' '), line.size())));
        const char* afterCode = std::from_chars(status.begin(), status.end(), m_statusCode).ptr;
        m_reason = TrimBlanks({afterCode, status.end()});
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        m_responseHeaders.Add(std::string(line.substr(0, colon)), std::string(TrimBlanks(line.substr(colon + 1))));
    } else if (line.empty() && IsRedirect(m_statusCode)) {
        // The empty line ends the headers, the last moment to stop libcurl before it follows the
        // redirect. Without a "Location" there is nothing to follow, and the answer stands.
        const auto location = m_responseHeaders.First("Location");
        char* current = nullptr;
        curl_easy_getinfo(m_handle.get(), CURLINFO_EFFECTIVE_URL, &current);
        if (location && !IsSameOrigin(current, *location)) {
            // The redirect itself becomes the answer.
            m_isRedirectRefused = true;
            throw InvalidOperationError("A redirect to another server is not followed");
        }
    }
}

bool Transfer::IsWithinLimit(std::int64_t received, bool isDecoded)
{
    const HttpLimits& limits = m_message.limits;
    const std::int64_t limit = IsStreaming() ? limits.streamed : isDecoded ? limits.decodedBody : limits.body;
    if (received <= limit)
        return true;
    m_passedLimit = fmt::format("The answer is larger than {}{}", Mebibytes(limit), isDecoded ? " once decoded" : "");
    return false;
}

void Transfer::ReceiveBody(std::string_view bytes)
{
    // Counted apart from m_body, which each flush empties, so the limit covers the whole body. The
    // count on the wire would miss a small compressed answer that swells.
    m_decoded += std::ssize(bytes);
    if (!IsWithinLimit(m_decoded, true))
        throw InvalidOperationError(m_passedLimit);
    m_body += bytes;
    // With a fragment size of 1000, two arrivals of 600 bytes leave as one piece of 1200.
    if (IsStreaming() && m_body.size() >= m_message.streamFragmentSize)
        FlushFragment();
}

bool Transfer::IsStreaming() const
{
    // A 404 gives 4 here, so the body of an error is collected and reaches the response instead of
    // the fragment handler.
    return m_message.streamFragmentSize > 0 && m_listener.onFragment && m_statusCode / 100 == 2;
}

void Transfer::FlushFragment()
{
    curl_off_t announced = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    m_streamed += std::ssize(m_body);
    // The exchange empties the buffer for the next piece, and m_streamed already includes this
    // one. libcurl reports an unknown length as -1, which the listener hears as 0.
    m_listener.onFragment(std::exchange(m_body, {}), m_streamed, std::max<curl_off_t>(announced, 0));
}

void Transfer::Finish(CURLcode code)
{
    // The transfer failed only because ReceiveHeaderLine threw. The server did answer, so a 302,
    // say, is delivered as Finished with its headers and no body.
    if (code != CURLE_OK && m_isRedirectRefused) {
        m_listener.onEnded({HttpRequestState::Finished,
                            std::make_shared<HttpResponse>(m_statusCode, std::string(), std::move(m_responseHeaders),
                                                           std::move(m_reason))});
        return;
    }
    // Here libcurl stopped by itself, so the call serves only to write the text that names the
    // limit.
    if (code == CURLE_FILESIZE_EXCEEDED)
        IsWithinLimit(std::numeric_limits<std::int64_t>::max(), false);
    if (code != CURLE_OK) {
        HttpRequestState state = HttpRequestState::Error;
        if (code == CURLE_OPERATION_TIMEDOUT)
            state = m_isConnected ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut;
        // The most telling text wins: when a callback stopped the transfer over a limit, libcurl
        // knows only that the callback failed.
        const std::string text = !m_passedLimit.empty() ? m_passedLimit
                                 : *m_errorText         ? m_errorText
                                                        : curl_easy_strerror(code);
        m_listener.onEnded({state, nullptr, text});
        return;
    }

    // The rest is smaller than a fragment. Sending it now keeps onEnded the last call and leaves
    // the response's body empty.
    if (IsStreaming() && !m_body.empty())
        FlushFragment();
    m_listener.onEnded({HttpRequestState::Finished,
                        std::make_shared<HttpResponse>(m_statusCode, std::move(m_body), std::move(m_responseHeaders),
                                                       std::move(m_reason))});
}

void Transfer::Abort()
{
    // The loop takes the handle off its multi handle before it calls this, so no data follows the
    // ending.
    m_listener.onEnded({HttpRequestState::Aborted});
}

CURL* Transfer::Release()
{
    // On null the handle stays owned here and is freed with the transfer; otherwise the caller has
    // to free it.
    if (m_message.isCookiesEnabled || m_message.credentials || !IsResetHandleSafe())
        return nullptr;
    // Resetting forgets every pointer into this transfer.
    curl_easy_reset(m_handle.get());
    return m_handle.release();
}

} // namespace orbisk
