#include "core/service/rest_error.h"

#include "platform/http/http_request.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk::qel3 {
namespace {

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

} // namespace

std::string RestGetError(const HttpRequestPtr& request, const HttpResponsePtr& response, std::string_view details)
{
    std::string text = "REST error";
    if (!details.empty())
        text += fmt::format(" ({})", details);
    if (request)
        text += " on request " + request->GetUri().ToString();

    if (response)
        text += Describe(*response);
    else if (request)
        text += " Request " + EnumName(request->State());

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
