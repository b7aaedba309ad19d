#pragma once

#include "core/analytics/analytics_events.h"
#include "platform/http/http_fwd.h"
#include "scene/objects/component.h"

#include <deque>

namespace orbisk {

/// Delivers usage hits to a web measurement endpoint, one URL-encoded POST each. The endpoint is the setting
/// "analytics.endpoint", empty by default: without it the client is unconfigured and contacts nobody.
/// "analytics.tracking_id" names the property; the client id is made once per device and kept in the preferences.
/// Hits go one at a time, in the order sent; at most `MAX_WAITING` wait, and the oldest give way. Delivery is fire and
/// forget: a failed hit is logged once and dropped. Main thread only.
class MeasurementClient : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* ENDPOINT_SETTING = "analytics.endpoint";
    static constexpr const char* TRACKING_ID_SETTING = "analytics.tracking_id";
    static constexpr const char* CLIENT_ID_KEY = "analytics_client_id";
    static constexpr std::size_t MAX_WAITING = 100;

    bool IsConfigured() const;
    /// Reads the settings and the client id. Sending works without it, but reads them on first use.
    void Initialize();
    bool IsInitialized() const { return m_isInitialized; }

    /// The hit's fields: category "ec", action "ea", label "el" unless it has none, value "ev" unless negative.
    void SendEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                   int value);

    /// What the body of such a hit holds, in order.
    std::vector<std::pair<std::string, std::string>> HitFields(const std::string& category, const std::string& action,
                                                               const std::optional<std::string>& label,
                                                               int value) const;

private:
    void SendNext();
    void DoOnHitSent(const HttpRequestPtr& sent, const HttpResponsePtr& response);

    std::string m_endpoint;
    std::string m_trackingId;
    std::string m_clientId;
    std::deque<HttpRequestPtr> m_waiting;
    HttpRequestPtr m_inFlight;
    bool m_isInitialized = false;
    bool m_hasReportedFailure = false;
};

} // namespace orbisk
