/*
 * Registers one factory object under two service types and looks it up again.
 */
#include "core/factory.h"

#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

Factory& Factory::Instance()
{
    return Runtime::Get<Factory>();
}

void Factory::SetInstance(Ptr<Factory> factory)
{
    // Copies the pointer, so it has to come before the line that moves it away.
    Runtime::Provide<IContainerCompanions>(factory);
    Runtime::Provide<Factory>(std::move(factory));
}

} // namespace orbisk::qel3
