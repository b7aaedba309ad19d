#pragma once

#include "core/analytics/analytics_events.h"

namespace orbisk::qel3 {

/// Passes usage events on to the analytics providers. The sender provides itself in the runtime scope under this type.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void Send(const AbstractEvent& analyticsEvent) = 0;
};

/// Where every tier reports usage. Without a sender it warns and drops the event. Main thread only.
namespace Analytics {

void Send(const AbstractEvent& analyticsEvent);
void Send(std::string name, std::string category, std::optional<std::string> label = {}, std::optional<int> value = {});

} // namespace Analytics
} // namespace orbisk::qel3
