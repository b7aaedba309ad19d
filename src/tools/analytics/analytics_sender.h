#pragma once

#include "core/analytics/analytics.h"
#include "scene/objects/authored.h"
#include "scene/objects/component.h"

namespace orbisk {

class AnalyticsProvider;
class PushNotificationsProvider;
class Provider;

/// The one way out for usage events: `qel3::Analytics::Send` reaches the current sender, which passes each event to
/// its analytics providers, in list order, when analytics is switched on. It belongs in the first scene and outlives
/// it. When its scene starts it initialises the providers and reports "Launch" and, once per device, "FirstLaunch".
/// Main thread only.
class AnalyticsSender : public Component, public qel3::IAnalyticsSender {
    Q_OBJECT
    QML_ELEMENT

public:
    ~AnalyticsSender() override;

    /// The current sender, or null.
    static AnalyticsSender* Instance();

    AUTHORED(bool, IsAnalyticsEnabled, true)
    AUTHORED(bool, IsPushNotificationsEnabled, false)
    AUTHORED_REFS(AnalyticsProvider, AnalyticsProviders)
    AUTHORED_REFS(PushNotificationsProvider, PushNotificationsProviders)

    /// Initialises the enabled providers once; the others are disabled and destroyed for good.
    void Init();
    bool IsInitialized() const { return m_isInitialized; }

    void Send(const qel3::AbstractEvent& analyticsEvent) override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void RemoveProvider(Provider& provider);

    bool m_isInitialized = false;
};

} // namespace orbisk
