#pragma once

#include "scene/stage/display_device.h"

class QScreen;

namespace orbisk {

/// `size`, shrunk to nine tenths of the room on `screen` while keeping its shape if it does not fit there.
/// Many school computers have a screen that is barely larger than the window, or turned on its side.
QSize FittedToScreen(QSize size, const QScreen& screen);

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
