import QtQuick
import Orbisk

// The usage analytics: the sender and its one provider, the web measurement client. It needs the setting
// "analytics.endpoint"; without it nothing is sent anywhere.
SceneObject {
    objectName: "Analytics"

    AnalyticsSender { isAnalyticsEnabled: true; analyticsProviders: [web] }
    AnalyticsProviderWeb { id: web; client: client }
    MeasurementClient { id: client }
}
