#pragma once

#include "school_server/wire/http_message.h"

#include <functional>
#include <stop_token>

struct ssl_ctx_st;

namespace orbisk::school {

struct Answer {
    std::optional<Response> response; ///< Empty breaks the connection off.
    std::function<void()> afterwards; ///< Runs once the response is out.
};

/// May block, but must return promptly once a stop is requested.
using RequestHandler = std::function<Answer(const Request&, std::stop_token)>;

/// Serves the requests of an accepted socket until the peer leaves or a stop is requested. Speaks TLS if the peer
/// starts with it, else plain HTTP. Needs a thread of its own. The caller closes the socket.
void ServeConnection(int socket, ssl_ctx_st* tls, const RequestHandler& handler, std::stop_token stop);

} // namespace orbisk::school
