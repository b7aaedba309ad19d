#pragma once

#include "platform/http/http_fwd.h"
#include "platform/identity/uri.h"

#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// The fields of a container that is to be created.
struct NewContainer {
    /// One of the `Constants::PERMISSION_` texts.
    std::string permission;
    std::string name;
    /// The JSON text of a `MetaPayload`.
    std::string payload;
    std::optional<int> cacheMaxAge = {};
    std::vector<std::string> watchdogs = {};
};

/// The service's operations on containers. Each gives a request that has no handler yet and has not been sent; those
/// that change, push or watch must go out authorized. A uuid is escaped as `Helper::Endpoint` does it.
namespace ContainerRequests {

/// Answers one envelope.
HttpRequestPtr Get(std::string_view uuid);
/// Answers an array of envelopes, which may be empty.
HttpRequestPtr Find(const UrlFields& query);
/// Answers one page: {count, next, results}.
HttpRequestPtr PaginatedFind(const UrlFields& query);
/// The same as a form, in which a repeated key matches any of its values.
HttpRequestPtr PaginatedFindByPost(const UrlFields& fields);
/// Answers the bytes of the payload.
HttpRequestPtr Render(std::string_view uuid);

/// Answers the new envelope.
HttpRequestPtr Create(const NewContainer& container);
/// Delivers a container to a user.
HttpRequestPtr Push(std::string_view uuid, std::string_view username);
/// `payload` is the JSON text {"value": ..., "type": code}.
HttpRequestPtr ChangePayload(std::string_view uuid, std::string_view payload);

HttpRequestPtr Watch(std::string_view uuid);
HttpRequestPtr Unwatch(std::string_view uuid);

} // namespace ContainerRequests
} // namespace orbisk::qel3
