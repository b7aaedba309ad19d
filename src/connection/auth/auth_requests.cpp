#include "connection/auth/auth_requests.h"

#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"

namespace orbisk::qel3 {

HttpRequestPtr FormPost(std::string_view address, const UrlFields& fields, HttpCallback onFinished)
{
    auto request = Make<HttpRequest>(Uri(address), HttpMethod::Post, std::move(onFinished));
    for (const auto& [name, value] : fields)
        request->AddField(name, value);
    return request;
}

HttpRequestPtr FindContainers(const std::string& owner, const std::string& name)
{
    return ContainerRequests::Find(
        {{Constants::FIND_PARAM_OWNER_USERNAME, owner}, {Constants::FIND_PARAM_CONTAINER_NAME, name}});
}

Task Exchange(IAuth& auth, HttpRequestPtr request, SendMode mode)
{
    request->OnFinished.Add(HttpCallback::Unowned([](const HttpRequestPtr& ended) { ended->Dispose(); }));
    auth.Send(request, mode);
    while (request->IsInFlight())
        co_await NextFrame();
}

bool HasStatus(const HttpResponsePtr& response, int status)
{
    return response && response->StatusCode() == status;
}

bool IsRefusal(const HttpResponsePtr& response)
{
    return response && response->StatusCode() / 100 == 4 && response->StatusCode() != HTTP_TOO_MANY_REQUESTS;
}

std::optional<std::string> TextMember(std::string_view text, std::string_view key)
{
    const Json json = TryParseJson(text).value_or(Json());
    const Json* member = FindMember(json, key);
    if (!member || !member->is_string())
        return std::nullopt;
    std::string value(member->get_string());
    if (value.empty() || std::ranges::any_of(value, [](unsigned char character) { return character < ' '; }))
        return std::nullopt;
    return value;
}

std::optional<JsonArray> ArrayOf(const HttpResponsePtr& response)
{
    std::optional<Json> json = IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
    if (!json || !json->is_array())
        return std::nullopt;
    return std::move(json->get_array());
}

void LogRefusal(std::string_view reason)
{
    Debugger::AutoLog(fmt::format(Debugging::E_QEL_00012_OPERATION_CAN_NOT_BE_FINISHED__0_DETAILS, reason));
}

} // namespace orbisk::qel3
