#pragma once

namespace orbisk {

/// What every kind of hub panel offers. A `time` of 0 means at once; any other value plays the panel's own animation.
class ICommonHUDPanel {
public:
    virtual ~ICommonHUDPanel() = default;

    /// For set-up that cannot wait until the panel is first shown; the hub controller calls it.
    virtual void StartInit() = 0;
    /// True from the start of a show to the start of a hide.
    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Show(float time) = 0;
    virtual void Hide(float time) = 0;
};

} // namespace orbisk
