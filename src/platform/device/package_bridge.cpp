#include "platform/device/package_bridge.h"

#include "platform/device/linux_package_bridge.h"
#include "platform/runtime/runtime.h"

namespace orbisk {

IPackageBridge& PackageBridge::Instance()
{
    if (!Runtime::Find<IPackageBridge>())
        Install(std::make_shared<LinuxPackageBridge>());
    return *Runtime::Find<IPackageBridge>();
}

void PackageBridge::Install(std::shared_ptr<IPackageBridge> bridge)
{
    Runtime::Provide<IPackageBridge>(std::move(bridge));
}

} // namespace orbisk
