#pragma once

#include "school_server/wire/http_message.h"

#include <string>

namespace orbisk::school {

/// Something that goes wrong with the next matching requests:
///
///     server.AddFault({.kind = Fault::Kind::Fail, .match = "8001_tasks", .status = 500});
struct Fault {
    enum class Kind {
        Fail,     ///< Answers `status` with a "detail".
        Throttle, ///< Answers 429, with `retryAfter` in the "detail" and in "Retry-After".
        Garble,   ///< Answers 200 with `body`.
        Drop,     ///< Breaks the connection off.
        Hang,     ///< Waits for SchoolServer::ReleaseHung(), then handles the request as usual.
        Withhold, ///< Handles the request, pushes included, then breaks the connection off.
        Flood,    ///< Sends `pushes` over and over, `floodSize` in all, to the requesting device, then handles it.
        Forge,    ///< Sends `pushes` once to the requesting device, as anyone who reaches the push port can, then
                  ///< handles it.
    };
    static constexpr int ALWAYS = -1;

    Kind kind = Kind::Fail;
    std::string match;  ///< Looked for in the decoded "path?query" and in the form's values. Empty matches all.
    std::string method; ///< Empty matches all.
    int times = 1;
    int status = 500;
    double retryAfter = 12;
    std::string body = R"({"results": [{"url": )";
    std::vector<std::string> pushes;
    std::size_t floodSize = 200'000;

    bool Matches(const Request& request) const;
};

} // namespace orbisk::school
