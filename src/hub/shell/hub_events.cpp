/*
 * Hands out the one HubEvents held by the runtime scope.
 */
#include "hub/shell/hub_events.h"

#include "platform/runtime/runtime.h"

namespace orbisk {

HubEvents& HubEvents::Instance()
{
    return Runtime::Get<HubEvents>();
}

} // namespace orbisk
