/*
 * Stands in for the display with public fields: the overrides read them or write to them, so a
 * test can set a state before the code under test asks for it, or look afterwards at what that
 * code did.
 */
#pragma once

#include "platform/runtime/runtime.h"
#include "scene/stage/display_device.h"

namespace orbisk::test {

/// A display device that is plain data, for tests that set or inspect it: `auto& display = FakeDisplay::Install();`
struct FakeDisplay : DisplayDevice {
    static FakeDisplay& Install()
    {
        // The local pointer ends with this call, so the returned reference is good for as long as
        // the runtime holds the device.
        const auto display = std::make_shared<FakeDisplay>();
        Runtime::Provide<DisplayDevice>(display);
        return *display;
    }

    bool IsMobile() const override { return isMobile; }
    bool IsDebugBuild() const override { return isDebugBuild; }
    std::string SystemLanguage() const override { return language; }
    ScreenResolution Resolution() const override { return resolution; }
    // While no orientation is set, the base class decides.
    ScreenOrientation Orientation() const override { return orientation.value_or(DisplayDevice::Orientation()); }
    std::vector<ScreenResolution> Resolutions() const override { return resolutions; }
    // The refresh rate is kept: 1920 by 1080 on the default gives {1920, 1080, 60}.
    void SetResolution(int width, int height) override { resolution = {width, height, resolution.refreshRate}; }
    bool IsFullScreen() const override { return isFullScreen; }
    void SetFullScreen(bool fullScreen) override { isFullScreen = fullScreen; }
    bool HasFocus() const override { return hasFocus; }
    void SetCursor(const QCursor& newCursor) override { cursor = newCursor; }
    void Quit() override { hasQuit = true; }

    bool isMobile = false;
    bool isDebugBuild = false;
    std::string language = "en";
    ScreenResolution resolution{1280, 720, 60};
    std::optional<ScreenOrientation> orientation;
    std::vector<ScreenResolution> resolutions{{1280, 720, 60}, {1920, 1080, 60}};
    bool isFullScreen = false;
    bool hasFocus = true;
    // Empty until SetCursor is called.
    std::optional<QCursor> cursor;
    bool hasQuit = false;
};

} // namespace orbisk::test
