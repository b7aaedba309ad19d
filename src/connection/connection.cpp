#include "connection/connection.h"

#include "connection/auth/auth_default.h"
#include "connection/events/events_sender.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/servers/server_selector.h"

namespace orbisk::qel3 {

void OpenConnection()
{
    ServerSelector& selector = ServerSelector::Instance();
    Runtime::Provide<ISelectedServer>(SharedFrom(&selector));
    Runtime::Provide<IAuth>(SharedFrom(&selector.GetAuth()));
    Runtime::Provide<IPushSource>(Runtime::GetShared<ReceiverBehaviour>());
    Runtime::Provide<ISessionEvents>(Runtime::GetShared<EventsSender>());
}

} // namespace orbisk::qel3
