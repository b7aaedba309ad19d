#include "platform/device/application_identity.h"

namespace orbisk {

std::string OwnPackageId()
{
    return "org.orbisk.orbisk";
}

std::string OwnVersion()
{
    return ORBISK_VERSION;
}

} // namespace orbisk
