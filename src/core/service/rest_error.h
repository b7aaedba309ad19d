#pragma once

#include "platform/http/http_fwd.h"

#include <string>
#include <string_view>

namespace orbisk::qel3 {

/// Describes a failed exchange for the log, with the credentials masked. Any argument may be absent.
std::string RestGetError(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details = {});

void RestErrorWarning(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details = {});
void RestError(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details = {});

} // namespace orbisk::qel3
