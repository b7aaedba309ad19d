#pragma once

// What the sign-in flows share in talking to the service.

#include "core/service/auth.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

inline constexpr SendMode ANONYMOUS{.authorized = false};

HttpRequestPtr FormPost(std::string_view address, const UrlFields& fields, HttpCallback onFinished = {});

/// The search for one owner's containers of one name.
HttpRequestPtr FindContainers(const std::string& owner, const std::string& name);

/// Sends the request and ends when it has, with the answer in `Response()`. A throttled request is not sent again.
Task Exchange(IAuth& auth, HttpRequestPtr request, SendMode mode = {});

bool HasStatus(const HttpResponsePtr& response, int status);

/// Whether the server turned the request down (4xx, except too many requests), as opposed to being busy or broken.
bool IsRefusal(const HttpResponsePtr& response);

/// The text under `key` in the JSON object `text`. Nothing unless it is there, not empty, and fit for a header.
std::optional<std::string> TextMember(std::string_view text, std::string_view key);

/// The JSON array that a successful answer holds.
std::optional<JsonArray> ArrayOf(const HttpResponsePtr& response);

/// Logs why an operation was not started.
void LogRefusal(std::string_view reason);

} // namespace orbisk::qel3
