#pragma once

#include "platform/json/json.h"
#include "school_server/model/records.h"

namespace orbisk::school {

/// A container as clients see it. `baseUrl` ends in a slash.
JsonObject Envelope(const Container& container, const std::string& baseUrl);

/// The media type and the bytes of a rendered payload.
std::string ContentType(const Container& container);
std::string Render(const Container& container);

} // namespace orbisk::school
