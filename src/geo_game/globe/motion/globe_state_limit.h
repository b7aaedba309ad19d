#pragma once

#include "geo_game/globe/motion/globe_state.h"

namespace orbisk {

/// How far the globe may be turned and zoomed.
struct GlobeStateLimit {
    static constexpr float MinZoomLevel = 1;
    static constexpr float MaxZoomLevel = 60;
    /// Turns freely, and zooms between the two levels above.
    static const GlobeStateLimit Default;

    bool IsRotationLimited = false;
    bool IsZoomLimited = false;
    GlobeState MinGlobeState;
    GlobeState MaxGlobeState;

    GlobeState ApplyLimit(const GlobeState& state) const;
    GlobeState ApplyRotationLimit(const GlobeState& state) const;
    GlobeState ApplyZoomLimit(const GlobeState& state) const;

    /// These compare with the bounds whatever the two switches say.
    bool IsInLimit(const GlobeState& state) const;
    bool IsInRotationLimit(const GlobeState& state) const;
    bool IsInZoomLimit(const GlobeState& state) const;

    bool operator==(const GlobeStateLimit&) const = default;
};

inline constexpr GlobeStateLimit GlobeStateLimit::Default{false, true, {0, 0, MinZoomLevel}, {0, 0, MaxZoomLevel}};

} // namespace orbisk
