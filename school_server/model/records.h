#pragma once

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// What the server stores and what it writes down. Plain data, shared with the tests.
namespace orbisk::school {

namespace json = boost::json;

/// Anybody reads a public record, only its owner a private one. No client may write a server-side one.
inline constexpr const char* PUBLIC = "PUBLIC";
inline constexpr const char* PRIVATE = "PRIVATE";
inline constexpr const char* PUBLIC_SERVER_SIDE_ONLY = "PUBLIC_SERVER_SIDE_ONLY";
inline constexpr const char* PRIVATE_SERVER_SIDE_ONLY = "PRIVATE_SERVER_SIDE_ONLY";

/// The owner of a server's shared data.
inline constexpr const char* SERVICE_USER = "excel";

struct Container {
    std::string uuid; ///< Made up when left empty.
    std::string name;
    std::string owner = SERVICE_USER;
    std::string perm = PUBLIC_SERVER_SIDE_ONLY;
    int type = 1;
    json::value value;
    json::object extra; ///< Further members of the envelope, such as "voting"; they replace the usual ones.
    std::optional<int> commentMaxIndex;
    std::set<std::string> notifyUsers; ///< Told of changes without asking.
    std::set<std::string> watchers;    ///< Told of changes because they asked.
    std::set<std::string> recipients;  ///< It was pushed to them, so they may read it.
    std::int64_t created = 0;          ///< Microseconds since 1970; now when left 0.
    std::int64_t modified = 0;
};

struct File {
    std::string uuid; ///< Made up when left empty.
    std::string name;
    std::string bytes;
    std::string contentType = "application/octet-stream";
    std::string owner = SERVICE_USER;
    std::string perm = PUBLIC;
    std::optional<std::int64_t> expireAfter; ///< Seconds, as the client gave them.
    std::string picture;                     ///< Name of a picture of the demo school, served in place of `bytes`.
};

/// A well-formed event from a signed-in user.
struct ReceivedEvent {
    std::string user;
    std::string device;
    std::string key;
    std::string uid;
    json::value parameter;
    std::string refusal; ///< Why it was acknowledged without effect; empty if it was not refused.
};

struct PushMessage {
    std::string device;
    std::string text;
};

/// The uuid that a label always stands for: 32 hexadecimal digits.
std::string UuidOf(std::string_view label);

} // namespace orbisk::school
