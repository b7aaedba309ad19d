/*
 * Composes log texts for failed REST exchanges and writes them as warnings or errors. RestGetError
 * builds the text from whichever of request, response and details are present, and the two logging
 * functions differ only in the level they use.
 */
#include "core/service/rest_error.h"

#include "core/service/constants.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk::qel3 {
namespace {

// Writes the status line, then one line per header value with a blank line after each header name,
// and last the whole body.
std::string Describe(const HttpResponse& response)
{
    std::string text = fmt::format(" Code: {}, Error: {}\n", response.StatusCode(), response.Message());
    for (const auto& name : response.Headers().Names()) {
        for (const auto& value : response.Headers().Values(name))
            text += fmt::format("{}: {}\n", name, value);
        text += '\n';
    }
    return text + response.Text();
}

// A request that has not been sent yet still carries the host placeholder, which is no address to anyone reading
// the log: such a request is named by its path alone.
std::string Address(const HttpRequest& request)
{
    const Uri& uri = request.GetUri();
    if (uri.Host() == Constants::SERVER_ADDRESS_TEMPLATE)
        return "to the school server, " + uri.PathAndQuery();
    return uri.ToString();
}

} // namespace

std::string RestGetError(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details)
{
    std::string text = "REST error";
    if (!details.empty())
        text += fmt::format(" ({})", details);
    if (request)
        text += " on request " + Address(*request);

    // A response tells the most, so it wins over the request's state. Without one, a request still
    // in its initial state was never sent, which is worded differently from a failure on the way.
    // With neither, nothing is added.
    if (response)
        text += Describe(*response);
    else if (request && request->State() == HttpRequestState::Initial)
        text += " Request held back, not sent";
    else if (request)
        text += " Request " + EnumName(request->State());

    // The separator is written even without a request; the request's headers follow it only if
    // there is one.
    text += "\n----------------------------------------\n";
    if (request)
        text += request->Headers().Dump();
    return text;
}

void RestErrorWarning(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details)
{
    LogWarning(RestGetError(request, response, details));
}

void RestError(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details)
{
    LogError(RestGetError(request, response, details));
}

} // namespace orbisk::qel3
