#include "school_server/wire/connection.h"

#include <httplib.h>

namespace orbisk::school {
namespace {

constexpr unsigned char TLS_HANDSHAKE = 0x16;
constexpr std::size_t MAX_BODY_SIZE = 64 << 20;

/// A blocking socket, with or without TLS.
class SocketStream : public httplib::Stream {
public:
    SocketStream(int socket, SSL_CTX* tls) : m_socket(socket), m_bio(BIO_new_socket(socket, BIO_NOCLOSE))
    {
        if (tls) {
            m_bio = BIO_push(BIO_new_ssl(tls, /*client*/ 0), m_bio);
        }
    }
    ~SocketStream() override { BIO_free_all(m_bio); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override { return BIO_read(m_bio, data, static_cast<int>(size)); }
    ssize_t write(const char* data, size_t size) override { return BIO_write(m_bio, data, static_cast<int>(size)); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    BIO* m_bio;
};

/// Uses the library for HTTP itself but not for sockets, because it can neither share a port between TLS and plain
/// HTTP nor cut a connection short.
class Connection : private httplib::Server {
public:
    Connection(int socket, SSL_CTX* tls, const RequestHandler& handler, std::stop_token stop)
        : m_stream(socket, tls), m_secure(tls != nullptr), m_handler(handler), m_stop(std::move(stop))
    {
        const auto withBody = [this](const auto& in, auto& out, const httplib::ContentReader& reader) {
            Request request = Translate(in);
            if (ReadBody(in, reader, request)) {
                Handle(request, out);
            } else {
                out.status = 400;
            }
        };
        Post(".*", withBody);
        Patch(".*", withBody);
        Put(".*", withBody);
        Get(".*", [this](const auto& in, auto& out) {
            SkipBody(in);
            Handle(Translate(in), out);
        });
        set_error_handler(Handler([this](const auto&, auto& out) { ExplainOwnError(out); }));
        set_payload_max_length(MAX_BODY_SIZE);
        set_keep_alive_timeout(3600);
    }

    void Serve()
    {
        // Compressing costs more than loopback can gain.
        const auto prepare = [](httplib::Request& in) { in.headers.erase("Accept-Encoding"); };
        for (bool open = true, peerCloses = false; open && !peerCloses;) {
            m_answer = {};
            open = process_request(m_stream, false, peerCloses, prepare) && m_answer.response;
            if (m_answer.afterwards) {
                m_answer.afterwards();
            }
        }
    }

private:
    Request Translate(const httplib::Request& in) const
    {
        Request request{.method = in.method, .target = in.target, .path = in.path, .secure = m_secure};
        request.headers.assign(in.headers.begin(), in.headers.end());
        if (const auto mark = in.target.find('?'); mark != std::string::npos) {
            request.query = ParseFields(std::string_view(in.target).substr(mark + 1));
        }
        return request;
    }

    static bool ReadBody(const httplib::Request& in, const httplib::ContentReader& reader, Request& request)
    {
        if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding")) {
            return true;
        }
        std::string* sink = &request.body;
        const auto append = [&](const char* data, size_t size) { return sink->append(data, size), true; };
        if (in.is_multipart_form_data()) {
            const auto begin = [&](const httplib::MultipartFormData& part) {
                sink = &request.form.emplace_back(part.name, "").second;
                return true;
            };
            return reader(begin, append);
        }
        const bool complete = reader(append);
        if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            request.form = ParseFields(request.body);
        }
        return complete;
    }

    /// The library leaves the body of a GET in the stream, where it would pass for the next request.
    void SkipBody(const httplib::Request& in)
    {
        auto left = std::strtoull(in.get_header_value("Content-Length").c_str(), nullptr, 10);
        for (char byte = 0; left > 0 && m_stream.read(&byte, 1) == 1;) {
            --left;
        }
    }

    void Handle(const Request& request, httplib::Response& out)
    {
        m_answer = m_handler(request, m_stop);
        if (m_answer.response) {
            Fill(out, *m_answer.response);
        } else {
            BreakOff();
        }
    }

    /// In the middle of an answer: after total silence on a reused connection, HTTP clients send the request again
    /// without telling their caller.
    void BreakOff()
    {
        constexpr std::string_view HEAD = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n";
        m_stream.write(HEAD.data(), HEAD.size());
        ::shutdown(m_stream.socket(), SHUT_RDWR);
    }

    void ExplainOwnError(httplib::Response& out) const
    {
        if (!m_answer.response) {
            out.set_header("Connection", "close");
            Fill(out, Response::Detail(out.status, "Malformed request."));
        }
    }

    static void Fill(httplib::Response& out, const Response& response)
    {
        out.status = response.status;
        out.headers.insert(response.headers.begin(), response.headers.end());
        out.set_content(response.body, response.contentType);
    }

    SocketStream m_stream;
    bool m_secure;
    const RequestHandler& m_handler;
    std::stop_token m_stop;
    Answer m_answer;
};

} // namespace

void ServeConnection(int socket, SSL_CTX* tls, const RequestHandler& handler, std::stop_token stop)
{
    // OpenSSL writes with write(), so a peer that has left would otherwise end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    const std::stop_callback cut(stop, [socket] { ::shutdown(socket, SHUT_RDWR); });
    unsigned char first = 0;
    if (::recv(socket, &first, 1, MSG_PEEK) == 1) {
        Connection(socket, first == TLS_HANDSHAKE ? tls : nullptr, handler, stop).Serve();
    }
    ::shutdown(socket, SHUT_RDWR);
}

} // namespace orbisk::school
