/*
 * Builds the HTTP requests for container operations without sending any of them. Addresses come
 * from Helper, which fills a uuid into an endpoint template or appends query parameters;
 * operations that carry form fields then pass through Form. Nothing here resolves the server's
 * host, so a caller gets an address as its template gives it. The functions share no state, so the
 * order of calls does not matter.
 */
#include "core/service/container_requests.h"

#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/http/http_request.h"
#include "platform/text/strings.h"

namespace orbisk::qel3::ContainerRequests {
namespace {

using namespace Constants;

// Fields are added in the order given and not merged by name, because a repeated key has a meaning
// in PaginatedFindByPost.
HttpRequestPtr Form(HttpMethod method, Uri uri, const UrlFields& fields)
{
    auto request = Make<HttpRequest>(std::move(uri), method);
    for (const auto& [name, value] : fields)
        request->AddField(name, value);
    return request;
}

} // namespace

HttpRequestPtr Get(std::string_view uuid)
{
    return Make<HttpRequest>(Helper::Endpoint(CONTAINER_ENDPOINT_BY_UUID, uuid));
}

HttpRequestPtr Find(const UrlFields& query)
{
    return Make<HttpRequest>(Helper::WithParameters(ENDPOINT_CONTAINERS_FIND, query));
}

HttpRequestPtr PaginatedFind(const UrlFields& query)
{
    return Make<HttpRequest>(Helper::WithParameters(ENDPOINT_CONTAINERS_PAGINATED_FIND, query));
}

HttpRequestPtr PaginatedFindByPost(const UrlFields& fields)
{
    return Form(HttpMethod::Post, Uri(ENDPOINT_CONTAINERS_PAGINATED_FIND), fields);
}

HttpRequestPtr Render(std::string_view uuid)
{
    // The rendering address takes the container's whole address as its argument, not the bare
    // uuid, so that address is built first, with the uuid already escaped, and then put into the
    // template.
    const std::string container = Helper::Endpoint(CONTAINER_ENDPOINT_BY_UUID, uuid).ToString();
    return Make<HttpRequest>(Uri(Replace(RENDER_CONTAINER, FORM_PARAM_CONTAINER_URL_TEMPLATE, container)));
}

HttpRequestPtr Create(const NewContainer& container)
{
    UrlFields fields{{FORM_PARAM_PERMISSION, container.permission},
                     {FORM_PARAM_NAME, container.name},
                     {FORM_PARAM_PAYLOAD, container.payload}};
    // Tests for presence, not for a non-zero value: a maximum age of 0 is sent as "0", and only an
    // absent one leaves the field out.
    if (container.cacheMaxAge)
        fields.emplace_back(FORM_PARAM_CACHE_MAX_AGE, std::to_string(*container.cacheMaxAge));
    // The names travel as one field, so {"a", "b"} is sent as "a,b"; an empty list sends no field
    // at all.
    if (!container.watchdogs.empty())
        fields.emplace_back(FORM_PARAM_WATCHDOGS, Join(container.watchdogs, ","));
    return Form(HttpMethod::Post, Uri(ENDPOINT_CONTAINERS_CREATE), fields);
}

HttpRequestPtr Push(std::string_view uuid, std::string_view username)
{
    // The uuid goes out twice: escaped inside the address, and as given in the form.
    return Form(HttpMethod::Post, Helper::Endpoint(ENDPOINT_CONTAINERS_PUSH_BY_UUID, uuid),
                {{FORM_PARAM_UUID, std::string(uuid)}, {FORM_PARAM_USERNAME, std::string(username)}});
}

HttpRequestPtr ChangePayload(std::string_view uuid, std::string_view payload)
{
    return Form(HttpMethod::Patch, Helper::Endpoint(PATCH_CONTAINER_PAYLOAD_BY_UUID, uuid),
                {{FORM_PARAM_PAYLOAD, std::string(payload)}});
}

HttpRequestPtr Watch(std::string_view uuid)
{
    return Make<HttpRequest>(Helper::Endpoint(ENDPOINT_CONTAINERS_WATCH_BY_UUID_TEMPLATE, uuid));
}

HttpRequestPtr Unwatch(std::string_view uuid)
{
    return Make<HttpRequest>(Helper::Endpoint(ENDPOINT_CONTAINERS_UNWATCH_BY_UUID_TEMPLATE, uuid));
}

} // namespace orbisk::qel3::ContainerRequests
