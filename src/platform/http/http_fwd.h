#pragma once

#include <memory>

namespace orbisk {

class HttpRequest;
class HttpResponse;

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

/// Null wherever a request ended without an answer.
using HttpResponsePtr = std::shared_ptr<const HttpResponse>;

} // namespace orbisk
