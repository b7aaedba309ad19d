#include "connection/connection.h"

#include "connection/auth/auth_default.h"
#include "connection/servers/server_selector.h"

namespace orbisk::qel3 {

void OpenConnection()
{
    ServerSelector& selector = ServerSelector::Instance();
    Runtime::Provide<ISelectedServer>(SharedFrom(&selector));
    Runtime::Provide<IAuth>(SharedFrom(&selector.GetAuth()));
}

} // namespace orbisk::qel3
