#pragma once

#include "scene/stage/display_device.h"

namespace orbisk {

/// The display device that is the scene's window and the screen that it is on.
class WindowDisplay final : public DisplayDevice {
public:
    std::string SystemLanguage() const override;

    ScreenResolution Resolution() const override;
    std::vector<ScreenResolution> Resolutions() const override;
    void SetResolution(int width, int height) override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;

    bool HasFocus() const override;
    void SetCursor(const QCursor& cursor) override;

private:
    QSize m_windowedSize;
};

} // namespace orbisk
