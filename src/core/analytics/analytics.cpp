/*
 * Hands an event to whichever sender the runtime scope holds at the time of the call. Loose values
 * are wrapped in a `SimpleEvent` first, and then take the same path.
 */
#include "core/analytics/analytics.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

void Analytics::Send(const AbstractEvent& analyticsEvent)
{
    if (const auto sender = Runtime::Find<IAnalyticsSender>())
        sender->Send(analyticsEvent);
    else
        LogWarning("AnalyticsSender == null. Please add the analytics object to your starting scene and configure it");
}

void Analytics::Send(std::string name, std::string category, std::optional<std::string> label, std::optional<int> value)
{
    Send(SimpleEvent({std::move(name), std::move(category), std::move(label), value}));
}

} // namespace orbisk::qel3
