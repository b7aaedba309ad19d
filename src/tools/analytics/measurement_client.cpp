#include "tools/analytics/measurement_client.h"

#include "platform/http/http_request.h"
#include "platform/identity/guid.h"
#include "platform/log.h"
#include "platform/runtime/owner.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace orbisk {

bool MeasurementClient::IsConfigured() const
{
    return m_isInitialized ? !m_endpoint.empty() : !Settings::Instance().Get(ENDPOINT_SETTING, "").empty();
}

void MeasurementClient::Initialize()
{
    m_endpoint = Settings::Instance().Get(ENDPOINT_SETTING, "");
    m_trackingId = Settings::Instance().Get(TRACKING_ID_SETTING, "");
    if (!m_endpoint.empty() && !Uri::TryParse(m_endpoint)) {
        LogWarning(fmt::format("The setting {} is not an address; usage analytics stay off", ENDPOINT_SETTING));
        m_endpoint.clear();
    }
    Preferences& preferences = Preferences::Instance();
    m_clientId = preferences.GetString(CLIENT_ID_KEY);
    if (!m_endpoint.empty() && m_clientId.empty()) {
        m_clientId = Guid::NewGuid().ToString();
        preferences.SetString(CLIENT_ID_KEY, m_clientId);
        preferences.Save();
    }
    m_isInitialized = true;
}

std::vector<std::pair<std::string, std::string>> MeasurementClient::HitFields(const std::string& category,
                                                                              const std::string& action,
                                                                              const std::optional<std::string>& label,
                                                                              int value) const
{
    std::vector<std::pair<std::string, std::string>> fields{{"v", "1"},     {"tid", m_trackingId}, {"cid", m_clientId},
                                                            {"t", "event"}, {"ec", category},      {"ea", action}};
    if (label)
        fields.emplace_back("el", *label);
    if (value >= 0)
        fields.emplace_back("ev", std::to_string(value));
    return fields;
}

void MeasurementClient::SendEvent(const std::string& category, const std::string& action,
                                  const std::optional<std::string>& label, int value)
{
    if (!m_isInitialized)
        Initialize();
    if (m_endpoint.empty())
        return;
    auto request = Make<HttpRequest>(Uri(m_endpoint), HttpMethod::Post);
    for (auto& [name, text] : HitFields(category, action, label, value))
        request->AddField(std::move(name), std::move(text));
    request->SetCookiesEnabled(false);
    request->OnFinished.Add(this, &MeasurementClient::DoOnHitSent);
    m_waiting.push_back(std::move(request));
    if (m_waiting.size() > MAX_WAITING)
        m_waiting.pop_front();
    SendNext();
}

void MeasurementClient::SendNext()
{
    if (m_inFlight || m_waiting.empty())
        return;
    m_inFlight = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_inFlight->Send();
}

void MeasurementClient::DoOnHitSent(const HttpRequestPtr& sent, const HttpResponsePtr& response)
{
    if (sent == m_inFlight)
        m_inFlight = nullptr;
    if (!IsSuccess(response) && !std::exchange(m_hasReportedFailure, true))
        LogWarning(fmt::format("Usage analytics could not be delivered: {}",
                               response ? std::to_string(response->StatusCode()) : sent->ErrorText()));
    SendNext();
}

} // namespace orbisk
