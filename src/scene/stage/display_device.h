#pragma once

#include "platform/runtime/event.h"

#include <QCursor>
#include <QSize>

#include <string>
#include <vector>

namespace orbisk {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    /// "1280 x 720 @ 60Hz"
    std::string ToString() const;
    bool operator==(const ScreenResolution&) const = default;
};

/// What the application asks of the screen and the system's user interface. Main thread only.
/// A test provides its own (`test::FakeDisplay`); otherwise it is the scene's window.
class DisplayDevice {
public:
    static DisplayDevice& Instance();

    virtual ~DisplayDevice() = default;

    virtual bool IsMobile() const;
    virtual bool IsDebugBuild() const;
    /// A lower-case ISO 639 code, such as "uk".
    virtual std::string SystemLanguage() const = 0;

    /// The window's, in pixels.
    virtual ScreenResolution Resolution() const = 0;
    /// Follows the window's shape.
    virtual ScreenOrientation Orientation() const;
    /// Smallest first.
    virtual std::vector<ScreenResolution> Resolutions() const = 0;
    /// Sizes the window. In full screen the picture always has the screen's own size, and this holds for the way back.
    virtual void SetResolution(int width, int height) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;

    /// Lowest first. Whoever draws something costly reads the level.
    virtual std::vector<std::string> QualityNames() const { return {"Low", "Medium", "High"}; }
    int QualityLevel() const;
    /// Throws `OutOfRangeError` for a level that has no name.
    void SetQualityLevel(int level);
    Event<> OnQualityChanged;

    virtual bool HasFocus() const = 0;
    /// `QCursor()` is the system's own.
    virtual void SetCursor(const QCursor& cursor) = 0;

    /// Ends the application after this frame.
    virtual void Quit();

private:
    std::optional<int> m_qualityLevel;
};

} // namespace orbisk
