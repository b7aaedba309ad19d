#pragma once

#include "platform/json/json.h"

#include <optional>
#include <string>
#include <vector>

namespace orbisk::test {

/// A container as the server sends it, named after its uuid. Change any member afterwards.
JsonObject Envelope(const std::string& uuid, Json value, int type = 1, const std::string& owner = "excel");

/// The body of an answer to a search that is not paged.
std::string FoundText(const std::vector<JsonObject>& envelopes);

/// The body of one page of a search. `count` defaults to the number of results.
std::string PageText(const std::vector<JsonObject>& results, std::optional<int> count = {},
                     const std::optional<std::string>& next = {});

} // namespace orbisk::test
