#include "tools/analytics/statistics.h"

#include "core/service/auth.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/owner.h"
#include "platform/storage/settings.h"

#include <algorithm>

namespace orbisk::qel3 {

void GeneralStatistics::Collect()
{
    const IAuth& auth = Auth::Instance();
    Username = auth.Username();
    Platform = GetPlatform();
    DeviceUuid = DeviceInfo::Instance().uid;
    const std::string productionHost = Settings::Instance().Get("statistics.production_host", "");
    IsProduction = !productionHost.empty() && auth.Host() == productionHost;
}

std::string GeneralStatistics::GetPlatform()
{
    switch (DeviceInfo::Instance().platform) {
    case PlatformKind::Windows:
        return "windows";
    case PlatformKind::Android:
        return "android";
    default:
        return "unknown";
    }
}

JsonObject GeneralStatistics::Serialize() const
{
    return {{"name", Username}, {"platform", Platform}, {"device", DeviceUuid}, {"production", IsProduction}};
}

std::string GeneralStatistics::ToJson() const
{
    return WriteJson(Serialize());
}

GeneralStatistics GeneralStatistics::Deserialize(const Json&)
{
    throw NotImplementedError("GeneralStatistics cannot be read back");
}

GeneralStatistics GeneralStatistics::Deserialize(std::string_view)
{
    throw NotImplementedError("GeneralStatistics cannot be read back");
}

namespace StatisticsSender {
namespace {

bool IsSegment(const std::string& name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void Report(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (IsSuccess(response))
        LogInfo("Statistics container send successfully");
    else
        LogWarning(fmt::format("Sending statistics failed. Request: {0}. Reason: {1}", request->GetUri().ToString(),
                               response ? response->Text() : ""));
}

} // namespace

bool Send(const GeneralStatistics& statisticsContainer, const std::string& databaseName)
{
    const Settings& settings = Settings::Instance();
    const std::string host = settings.Get("statistics.host", "");
    const std::string password = settings.Get("statistics.password", "");
    if (host.empty() || password.empty()) {
        LogWarning("Statistics are not sent: the settings statistics.host and statistics.password are not both set");
        return false;
    }
    if (!IsSegment(databaseName)) {
        LogWarning("Statistics are not sent: the database name is not a plain name");
        return false;
    }
    const int port = settings.Get("statistics.port", Port);
    const auto uri = Uri::TryParse(fmt::format("{}://{}:{}/{}", RestProtocol, host, port, databaseName));
    if (!uri) {
        LogWarning("Statistics are not sent: the setting statistics.host is not a host name");
        return false;
    }
    auto request = Make<HttpRequest>(*uri, HttpMethod::Post, HttpCallback::Unowned(&Report));
    request->SetCredentials({HttpCredentials::Scheme::Digest, settings.Get("statistics.username", "user"), password});
    request->SetHeader("Content-Type", "application/json");
    request->SetRawBody(statisticsContainer.ToJson());
    request->Send();
    return true;
}

} // namespace StatisticsSender
} // namespace orbisk::qel3
