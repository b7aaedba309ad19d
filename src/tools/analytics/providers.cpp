#include "tools/analytics/providers.h"

#include "tools/analytics/measurement_client.h"

namespace orbisk {

bool AnalyticsProviderWeb::IsEnabledOnCurrentPlatform() const
{
    return Client && Client->IsConfigured();
}

void AnalyticsProviderWeb::Init()
{
    if (Client)
        Client->Initialize();
    SetIsReady(true);
}

void AnalyticsProviderWeb::Send(const qel3::AnalyticsHit& hit)
{
    if (Client)
        Client->SendEvent(hit.category, hit.name, hit.label, hit.value.value_or(-1));
}

} // namespace orbisk
