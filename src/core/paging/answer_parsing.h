#pragma once

#include "platform/http/http_fwd.h"
#include "platform/json/json.h"
#include "platform/runtime/callback.h"

#include <memory>

namespace orbisk::qel3 {

/// The answer's JSON, given to `parsed` on the main thread, or null if it cannot be parsed; the caller parses it again
/// to learn why. A long answer is parsed on a worker, so that a page of thousands of containers holds no frame up; a
/// short one at once, inside the call. Main thread only. `parsed` is skipped once its owner is gone.
using ParsedAnswer = std::shared_ptr<const Json>;
void ParseAnswer(const HttpResponsePtr& response, Callback<const ParsedAnswer&> parsed);

/// From this many bytes of text on, an answer is parsed on a worker.
inline constexpr std::size_t PARSED_AWAY_FROM = 64 * 1024;

} // namespace orbisk::qel3
