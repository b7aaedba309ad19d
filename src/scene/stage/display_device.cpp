/*
 * Gives the answers a display falls back on when its subclass overrides nothing, and keeps the
 * chosen quality level. `Instance` provides a `WindowDisplay` only when the runtime holds no
 * display yet, so another must be provided before its first call.
 */
#include "scene/stage/display_device.h"

#include "platform/device/device_info.h"
#include "platform/device/package_bridge.h"
#include "platform/errors.h"
#include "platform/runtime/runtime.h"
#include "scene/stage/window_display.h"

namespace orbisk {

std::string ScreenResolution::ToString() const
{
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

DisplayDevice& DisplayDevice::Instance()
{
    if (!Runtime::Find<DisplayDevice>())
        Runtime::Provide<DisplayDevice>(std::make_shared<WindowDisplay>());
    return Runtime::Get<DisplayDevice>();
}

bool DisplayDevice::IsMobile() const
{
    const PlatformKind platform = DeviceInfo::Instance().platform;
    return platform == PlatformKind::Android || platform == PlatformKind::IOS;
}

bool DisplayDevice::IsDebugBuild() const
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

ScreenOrientation DisplayDevice::Orientation() const
{
    const ScreenResolution size = Resolution();
    // A square window counts as landscape.
    return size.height > size.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

int DisplayDevice::QualityLevel() const
{
    // Without a chosen level the highest counts: for three names, 3 - 1 = 2.
    return m_qualityLevel.value_or(static_cast<int>(QualityNames().size()) - 1);
}

void DisplayDevice::SetQualityLevel(int level)
{
    if (level < 0 || level >= std::ssize(QualityNames()))
        throw OutOfRangeError(fmt::format("There is no quality level {}", level));
    // Choosing the level already in force, even the default, stores nothing and raises no event.
    if (level == QualityLevel())
        return;
    m_qualityLevel = level;
    OnQualityChanged.Raise();
}

void DisplayDevice::Quit()
{
    PackageBridge::Instance().Quit();
}

} // namespace orbisk
