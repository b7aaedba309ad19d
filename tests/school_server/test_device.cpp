/*
 * Drives the school server over real HTTP and ZeroMQ, blocking until an answer is in. Requests end
 * in Send, which sets up the one curl handle afresh and returns status, body and headers as a
 * Reply; a failed transfer shows as status 0, not as an exception. Pushed reads a subscription and
 * takes the number of messages to wait for from the server's own log, so a test need not sleep.
 */
#include "school_server/test_device.h"

#include "platform/identity/guid.h"
#include "platform/identity/uri.h"

#include <curl/curl.h>
#include <zmq_addon.hpp>

namespace orbisk::test {
namespace {

// Returning the full size tells libcurl that the chunk was taken; any other count would abort the
// transfer.
std::size_t Append(char* data, std::size_t, std::size_t size, std::string* text)
{
    text->append(data, size);
    return size;
}

} // namespace

struct Device::Sockets {
    std::unique_ptr<CURL, void (*)(CURL*)> http{curl_easy_init(), curl_easy_cleanup};
    zmq::context_t context;
    // Declared after the context so that it is closed first: a context waits for its open sockets
    // when it ends.
    zmq::socket_t push;
};

Device::Device(school::SchoolServer& server, const std::string& login)
    : id(Guid::NewGuid().ToCompactString()), m_server(server), m_sockets(std::make_unique<Sockets>())
{
    if (!login.empty()) {
        const Reply reply = Post("auth/token/obtain/", {{"username", login}, {"password", school::demo::PASSWORD}});
        Authorize("JWT " + Read<std::string>(reply.Parsed(), "token"));
    }
}

Device::~Device() = default;

Reply Device::Send(const char* method, const std::string& path, const std::string& body)
{
    curl_slist* list = nullptr;
    for (const std::string& header : headers) {
        list = curl_slist_append(list, header.c_str());
    }
    Reply reply;
    CURL* http = m_sockets->http.get();
    // Drops the options of the previous call, among them its header list, which has been freed by
    // now.
    curl_easy_reset(http);
    curl_easy_setopt(http, CURLOPT_URL, (path.starts_with("http") ? path : m_server.Url(path)).c_str());
    curl_easy_setopt(http, CURLOPT_PROXY, "");
    curl_easy_setopt(http, CURLOPT_CAINFO, m_server.CaFile().c_str());
    curl_easy_setopt(http, CURLOPT_USERAGENT, WriteJson(JsonObject{{"device_uid", id}}).c_str());
    curl_easy_setopt(http, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(http, CURLOPT_CUSTOMREQUEST, method);
    if (!body.empty()) {
        // libcurl keeps only a pointer to these bytes, so `body` must live until the transfer
        // ends.
        curl_easy_setopt(http, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(http, CURLOPT_POSTFIELDS, body.data());
    }
    curl_easy_setopt(http, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(http, CURLOPT_WRITEDATA, &reply.body);
    // With no header function set, libcurl passes the header lines to Append as well.
    curl_easy_setopt(http, CURLOPT_HEADERDATA, &reply.headers);
    if (long status = 0; curl_easy_perform(http) == CURLE_OK) {
        curl_easy_getinfo(http, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
    }
    curl_slist_free_all(list);
    return reply;
}

Reply Device::Post(const std::string& path, const Form& form, const char* method)
{
    return Send(method, path, EncodeForm(form));
}

Reply Device::Event(const std::string& key, const Json& parameter, const std::string& uid)
{
    const Json event = {{"sv", 1}, {"key", key}, {"uid", uid}, {"parameter", parameter}, {"quiet", true}};
    return Post("scripts/ad67c764e6d542169fc00da0da5c4755/run/", {{"event", WriteJson(event)}});
}

std::vector<std::string> Device::Pushed()
{
    zmq::socket_t& push = m_sockets->push;
    if (!push) {
        push = zmq::socket_t(m_sockets->context, zmq::socket_type::sub);
        push.set(zmq::sockopt::rcvtimeo, 60'000);
        push.set(zmq::sockopt::subscribe, id);
        push.connect("tcp://127.0.0.1:" + std::to_string(m_server.PushPort()));
    }
    // Messages leave after the answer that caused them, but are in the server's log before it.
    const auto due = std::ranges::count(m_server.Pushes(), id, &school::PushMessage::device);
    std::vector<std::string> texts;
    // m_received counts over the device's whole life: with 3 messages logged and 1 read earlier,
    // two more are awaited.
    for (zmq::multipart_t frames; m_received < due; ++m_received) {
        if (!frames.recv(push)) {
            throw std::runtime_error("The push channel is silent.");
        }
        texts.push_back(frames.peekstr(1));
    }
    return texts;
}

} // namespace orbisk::test
