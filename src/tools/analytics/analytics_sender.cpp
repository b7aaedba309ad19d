#include "tools/analytics/analytics_sender.h"

#include "platform/runtime/runtime.h"
#include "scene/stage/scene.h"
#include "tools/analytics/launch_events.h"
#include "tools/analytics/providers.h"

namespace orbisk {

AnalyticsSender::~AnalyticsSender() = default;

AnalyticsSender* AnalyticsSender::Instance()
{
    const auto sender = Runtime::Find<qel3::IAnalyticsSender>();
    return dynamic_cast<AnalyticsSender*>(sender.get());
}

void AnalyticsSender::OnCreate()
{
    // The runtime holds a pointer that does not own: the scene does, and the sender withdraws it as it goes.
    Runtime::Provide<qel3::IAnalyticsSender>(std::shared_ptr<qel3::IAnalyticsSender>(std::shared_ptr<void>(), this));
    Scene::Instance().KeepAcrossLoads(Object());
}

void AnalyticsSender::OnDestroy()
{
    if (Instance() == this)
        Runtime::Provide<qel3::IAnalyticsSender>(nullptr);
}

void AnalyticsSender::Start()
{
    Init();
    qel3::Analytics::Send(qel3::LaunchEvent());
    qel3::Analytics::Send(qel3::FirstLaunchEvent());
}

void AnalyticsSender::Init()
{
    if (m_isInitialized)
        return;
    std::vector<Provider*> removed;
    for (const Ref<AnalyticsProvider>& provider : AnalyticsProviders) {
        if (!provider)
            continue;
        if (IsAnalyticsEnabled && provider->IsEnabledOnCurrentPlatform())
            provider->Init();
        else
            removed.push_back(provider.get());
    }
    for (const Ref<PushNotificationsProvider>& provider : PushNotificationsProviders) {
        if (!provider)
            continue;
        if (IsPushNotificationsEnabled && provider->IsEnabledOnCurrentPlatform())
            provider->Init();
        else
            removed.push_back(provider.get());
    }
    for (Provider* provider : removed)
        RemoveProvider(*provider);
    m_isInitialized = true;
}

void AnalyticsSender::RemoveProvider(Provider& provider)
{
    provider.Disable();
    std::erase_if(AnalyticsProviders, [&](const auto& listed) { return listed.get() == &provider; });
    std::erase_if(PushNotificationsProviders, [&](const auto& listed) { return listed.get() == &provider; });
    // A provider that sits on the sender's own object goes alone.
    if (&provider.Object() == &Object())
        provider.Destroy();
    else
        provider.Object().Destroy();
}

void AnalyticsSender::Send(const qel3::AbstractEvent& analyticsEvent)
{
    Init();
    if (!IsAnalyticsEnabled)
        return;
    // A provider may be destroyed by what it sends; walk a copy.
    const std::vector<Ref<AnalyticsProvider>> providers = AnalyticsProviders;
    for (const Ref<AnalyticsProvider>& provider : providers) {
        if (provider && provider->IsEnabledOnCurrentPlatform())
            analyticsEvent.Send(*provider);
    }
}

} // namespace orbisk
