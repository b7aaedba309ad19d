#pragma once

#include "platform/json/json_convert.h"
#include "school_server/school_server.h"

namespace orbisk::test {

struct Reply {
    int status = 0; ///< 0 when no answer came.
    std::string body;
    std::string headers;

    Json Parsed() const { return ParseJson(body); }
};

/// A bare, blocking client on libcurl and ZeroMQ that shares no code with the application's.
class Device {
public:
    using Form = school::Fields;

    /// Signed in as `login`, unless that is empty.
    explicit Device(school::SchoolServer& server, const std::string& login = {});
    ~Device();

    const std::string id;
    std::vector<std::string> headers; ///< Sent with each request.

    /// `path` may be a whole address.
    Reply Send(const char* method, const std::string& path, const std::string& body = {});
    Reply Get(const std::string& path) { return Send("GET", path); }
    Reply Post(const std::string& path, const Form& form, const char* method = "POST");
    Reply Event(const std::string& key, const Json& parameter, const std::string& uid = "uid");
    void Authorize(const std::string& value) { headers = {"Authorization: " + value}; }

    /// The texts pushed to this device since the last call. Subscribes on first use.
    std::vector<std::string> Pushed();

private:
    struct Sockets;
    school::SchoolServer& m_server;
    std::unique_ptr<Sockets> m_sockets;
    int m_received = 0;
};

} // namespace orbisk::test
