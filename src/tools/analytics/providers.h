#pragma once

#include "core/analytics/analytics_events.h"
#include "scene/objects/authored.h"
#include "scene/objects/component.h"

namespace orbisk {

class MeasurementClient;

/// A destination of the sender's messages. The sender initialises it once, or disables and destroys it when it is
/// switched off or foreign to this platform.
class Provider : public Component {
    Q_OBJECT

public:
    virtual bool IsEnabledOnCurrentPlatform() const = 0;
    virtual void Init() = 0;
    virtual void Disable() = 0;

    bool IsReady() const { return m_isReady; }
    void SetIsReady(bool ready) { m_isReady = ready; }

private:
    bool m_isReady = false;
};

/// Takes usage events.
class AnalyticsProvider : public Provider, public qel3::IAnalyticsProvider {
    Q_OBJECT

public:
    void Disable() override {}
    bool IsWebProvider() const override { return false; }
    void Send(const qel3::AnalyticsHit& hit) override = 0;
};

/// Hands each event to the web measurement client as an event hit: the name is its action, and a missing value goes
/// as -1, which the client leaves out. Enabled only where the client has an endpoint to send to, so that an
/// unconfigured installation initialises nothing and marks no first launch.
class AnalyticsProviderWeb : public AnalyticsProvider {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsEnabledOnCurrentPlatform() const override;
    void Init() override;
    bool IsWebProvider() const override { return true; }
    void Send(const qel3::AnalyticsHit& hit) override;

    AUTHORED_REF(MeasurementClient, Client)
};

/// Takes push notifications. This platform has none.
class PushNotificationsProvider : public Provider {
    Q_OBJECT
};

} // namespace orbisk
