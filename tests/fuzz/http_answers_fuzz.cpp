// A server's whole answer, status line, header lines and body as they come over the wire, taken by the HTTP client
// from a socket of its own on loopback, and then read as the sign-in flows and the error log read answers.

#include "connection/auth/auth_requests.h"
#include "core/service/rest_error.h"
#include "fuzz_input.h"
#include "platform/http/http_client.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

using namespace orbisk;
using namespace orbisk::qel3;

namespace {

/// Answers every connection with the same bytes, once the request has come, and then hangs up.
class RawServer {
public:
    RawServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_socket, 16) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
        m_thread.detach();
    }

    int Port() const { return m_port; }

    void SetAnswer(std::string_view answer)
    {
        const std::scoped_lock lock(m_mutex);
        m_answer = answer;
    }

private:
    void Serve()
    {
        for (;;) {
            const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = read(connection, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            std::string answer;
            {
                const std::scoped_lock lock(m_mutex);
                answer = m_answer;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                const ssize_t wrote = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0)
                    break;
                sent += static_cast<std::size_t>(wrote);
            }
            close(connection);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::mutex m_mutex;
    std::string m_answer;
    std::thread m_thread;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    static RawServer server;
    server.SetAnswer(fuzz::Text(data, size));

    const Uri address("http://127.0.0.1:" + std::to_string(server.Port()) + "/auth/token/refresh/");
    HttpMessage message{.uri = address, .method = HttpMethod::Post, .isCookiesEnabled = false};
    message.fields = {{"token", "t"}};
    message.connectTimeout = std::chrono::seconds(2);
    message.timeout = std::chrono::seconds(2);
    // Small, so that an answer that inflates is refused long before the fuzzer's own memory limit.
    message.limits = {.body = 1 << 20, .decodedBody = 4 << 20};
    const HttpResponsePtr response = HttpClient::Instance().Fetch(message);
    if (!response)
        return 0;

    const auto request = Make<HttpRequest>(address, HttpMethod::Post);
    fuzz::Attempt([&] { RestGetError(request, response, "details"); });
    fuzz::Attempt([&] { TextMember(response->Text(), "token"); });
    fuzz::Attempt([&] { ArrayOf(response); });
    fuzz::Attempt([&] {
        IsRefusal(response);
        response->Headers().Dump();
        response->Headers().Values("Retry-After");
    });
    return 0;
}
