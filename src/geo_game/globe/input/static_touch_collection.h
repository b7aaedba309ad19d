#pragma once

#include "geo_game/globe/input/input_frame.h"

#include <optional>
#include <span>

namespace orbisk {

/// A slot that follows one finger for as long as it is down.
struct StaticTouch {
    std::optional<GlobeTouch> CurrentTouch;
    /// The slot took up a new finger in the latest update.
    bool FingerChanged = false;
};

/// Keeps each finger in the same slot, in whatever order the platform lists the touches.
class StaticTouchCollection {
public:
    explicit StaticTouchCollection(std::size_t size = 0) : m_touches(size) {}

    const StaticTouch& operator[](std::size_t index) const { return m_touches.at(index); }

    void UpdateTouches(std::span<const GlobeTouch> touches);

private:
    std::vector<StaticTouch> m_touches;
};

} // namespace orbisk
