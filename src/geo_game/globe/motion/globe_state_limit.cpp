/*
 * Holds a view to its bounds, with rotation and zoom switched on separately. The checks run the
 * same clamps and ask whether anything changed.
 */
#include "geo_game/globe/motion/globe_state_limit.h"

namespace orbisk {

GlobeState GlobeStateLimit::ApplyLimit(const GlobeState& state) const
{
    return ApplyZoomLimit(ApplyRotationLimit(state));
}

GlobeState GlobeStateLimit::ApplyRotationLimit(const GlobeState& state) const
{
    return IsRotationLimited ? GlobeState::ClampRotation(state, MinGlobeState, MaxGlobeState) : state;
}

GlobeState GlobeStateLimit::ApplyZoomLimit(const GlobeState& state) const
{
    return IsZoomLimited ? GlobeState::ClampZoom(state, MinGlobeState, MaxGlobeState) : state;
}

bool GlobeStateLimit::IsInLimit(const GlobeState& state) const
{
    return IsInRotationLimit(state) && IsInZoomLimit(state);
}

bool GlobeStateLimit::IsInRotationLimit(const GlobeState& state) const
{
    // The comparison is exact, and the clamp writes through the setters. A longitude must
    // therefore already lie in [0, 360): -10 would come back wrapped or moved to a bound, and
    // never count as inside.
    return GlobeState::ClampRotation(state, MinGlobeState, MaxGlobeState) == state;
}

bool GlobeStateLimit::IsInZoomLimit(const GlobeState& state) const
{
    return GlobeState::ClampZoom(state, MinGlobeState, MaxGlobeState) == state;
}

} // namespace orbisk
