#pragma once

#include "platform/http/http_fwd.h"
#include "platform/http/http_headers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbisk {

/// The statuses that the client acts on by name: an unchanged resource keeps the copy at hand, and a throttled
/// request may go out again later.
inline constexpr int HTTP_NOT_MODIFIED = 304;
inline constexpr int HTTP_TOO_MANY_REQUESTS = 429;

/// A server's answer, whatever its status. Immutable, so any thread may read it.
class HttpResponse {
public:
    explicit HttpResponse(int statusCode, std::string body = {}, HttpHeaders headers = {}, std::string message = {})
        : m_statusCode(statusCode),
          m_message(std::move(message)),
          m_headers(std::move(headers)),
          m_body(std::move(body))
    {}

    int StatusCode() const { return m_statusCode; }
    /// The reason text of the status line.
    const std::string& Message() const { return m_message; }
    bool IsSuccess() const { return (m_statusCode >= 200 && m_statusCode < 300) || m_statusCode == HTTP_NOT_MODIFIED; }
    const HttpHeaders& Headers() const { return m_headers; }

    /// The body, byte for byte. Empty if it was streamed.
    const std::string& Text() const { return m_body; }
    /// A copy of the body.
    std::vector<std::uint8_t> Bytes() const { return {m_body.begin(), m_body.end()}; }

private:
    int m_statusCode;
    std::string m_message;
    HttpHeaders m_headers;
    std::string m_body;
};

/// Whether an answer came and is a success.
inline bool IsSuccess(const HttpResponsePtr& response)
{
    return response && response->IsSuccess();
}

} // namespace orbisk
