#include "platform/device/device_info.h"

#include "platform/identity/guid.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

#include <sys/utsname.h>

namespace orbisk {
namespace {

std::string ReadLine(const std::filesystem::path& file)
{
    return Trim(TryReadFile(file).value_or(""));
}

std::string LoadOrDrawUid()
{
    const std::filesystem::path file = AppPaths::Instance().Data() / "device_id";
    if (const auto stored = Guid::TryParse(ReadLine(file)))
        return stored->ToCompactString();

    std::string uid = Guid::NewGuid().ToCompactString();
    // Without a writable data folder the identity simply lasts for this run.
    Guarded("Storing the device identity", [&] { WriteFileAtomically(file, uid, FileAccess::OwnerOnly); });
    return uid;
}

struct DetectedDevice : DeviceInfo {
    DetectedDevice()
    {
        utsname system{};
        uname(&system);
        platformName = "Linux";
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        name = system.nodename;
        model = ReadLine("/sys/devices/virtual/dmi/id/product_name");
        if (model.empty())
            model = system.machine;
        uid = LoadOrDrawUid();
    }
};

} // namespace

DeviceInfo& DeviceInfo::Instance()
{
    return Runtime::Get<DetectedDevice>();
}

} // namespace orbisk
