#include "core/service/auth.h"

#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

void IAuth::Send(const HttpRequestPtr& request, SendMode mode)
{
    if (mode.authorized)
        SendAutorizedRequest(request, mode.ignoreMaintenance);
    else
        SendUnautorizedRequest(request, mode.ignoreMaintenance);
}

IAuth& Auth::Instance()
{
    return Runtime::Get<IAuth>();
}

} // namespace orbisk::qel3
