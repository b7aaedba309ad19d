/*
 * Keeps a view of the globe within its ranges and does the arithmetic of its angles, where
 * longitude runs in a circle. `Turn`, `Lerp` and the clamps write through the setters, so their
 * results are held and wrapped. `FromCarthesian` uses the constructor instead, and its longitude
 * may be negative. The clamps work on a copy and leave the caller's state alone.
 */
#include "geo_game/globe/motion/globe_state.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace orbisk {
namespace {

/// Unlike `std::clamp`, defined for authored bounds that are the wrong way round.
float Between(float value, float min, float max)
{
    // With bounds 10 and 5, a value of 7 becomes 10 and a value of 12 becomes 5.
    return value < min ? min : std::min(value, max);
}

float ArcBetween(float from, float to)
{
    // From 350 to 10 the plain difference is 340, so the shorter arc is 20.
    const float distance = std::abs(from - to);
    return distance > 180 ? 360 - distance : distance;
}

} // namespace

void GlobeState::SetLatitude(float latitude)
{
    m_latitude = std::clamp(latitude, -90.f, 90.f);
}

void GlobeState::SetLongitude(float longitude)
{
    m_longitude = Clamp0360(longitude);
}

void GlobeState::SetZoomLevel(float zoomLevel)
{
    m_zoomLevel = std::max(zoomLevel, 0.f);
}

void GlobeState::Turn(float north, float east)
{
    SetLatitude(m_latitude + north);
    SetLongitude(m_longitude + east);
}

GlobeState GlobeState::Lerp(const GlobeState& from, const GlobeState& target, float interpolationCoef)
{
    // From 350 to 10 the difference is -340, and taking off -360 leaves 20: a short turn east
    // through 0.
    float turn = target.m_longitude - from.m_longitude;
    if (std::abs(turn) > 180)
        turn -= std::copysign(360.f, turn);

    // Only latitude and zoom level use the held coefficient. Longitude takes the raw one, so a
    // coefficient above 1 carries the turn past the target, and the setter wraps the result.
    const float held = std::clamp(interpolationCoef, 0.f, 1.f);
    GlobeState state;
    state.SetLatitude(std::lerp(from.m_latitude, target.m_latitude, held));
    state.SetLongitude(from.m_longitude + turn * interpolationCoef);
    state.SetZoomLevel(std::lerp(from.m_zoomLevel, target.m_zoomLevel, held));
    return state;
}

GlobeState GlobeState::FromCarthesian(glm::vec3 position)
{
    const float fromAxis = std::hypot(position.x, position.z);
    // The angle is measured up from the south pole, 0 to 180, and then moved to -90..90. The
    // length of the vector cancels out, so it need not be a unit vector.
    const float latitude = glm::degrees(std::atan2(fromAxis, -position.y)) - 90;
    // On the axis every longitude is the same place, so 0 stands for them all.
    if (fromAxis == 0)
        return {latitude, 0, 0};

    const float longitude = glm::degrees(std::atan2(std::abs(position.x), position.z));
    // `atan2` got |x| and gave 0..180; the sign comes back here, as east is towards -x.
    return {latitude, position.x > 0 ? -longitude : longitude, 0};
}

float GlobeState::ClampLongitude(float value, float min, float max)
{
    // With `min` 300 and `max` 60, only values between 60 and 300 are outside. 100 is 160 away
    // from 300 but 40 from 60, so it becomes 60. A tie goes to `max`.
    const bool isOutside = min <= max ? value < min || value > max : max < value && value < min;
    if (!isOutside)
        return value;
    return ArcBetween(value, min) < ArcBetween(value, max) ? min : max;
}

GlobeState GlobeState::ClampRotation(GlobeState value, const GlobeState& min, const GlobeState& max)
{
    value.SetLatitude(Between(value.m_latitude, min.m_latitude, max.m_latitude));
    value.SetLongitude(ClampLongitude(value.m_longitude, min.m_longitude, max.m_longitude));
    return value;
}

GlobeState GlobeState::ClampZoom(GlobeState value, const GlobeState& min, const GlobeState& max)
{
    value.SetZoomLevel(Between(value.m_zoomLevel, min.m_zoomLevel, max.m_zoomLevel));
    return value;
}

GlobeState GlobeState::Clamp(const GlobeState& value, const GlobeState& min, const GlobeState& max)
{
    return ClampZoom(ClampRotation(value, min, max), min, max);
}

float GlobeState::Clamp0360(float eulerAngles)
{
    // `ceil` leaves an angle in (-360, 0], and the next step lifts the negative ones: 370 becomes
    // -350 and then 10, while 360 becomes 0.
    float angle = eulerAngles - 360 * std::ceil(eulerAngles / 360);
    if (angle < 0)
        angle += 360;
    // A tiny negative angle rounds up to a whole turn.
    return angle < 360 ? angle : 0;
}

} // namespace orbisk
