/*
 * Converts between places on the unturned globe and points on the screen. `ToScreen` turns a place
 * by `Rotation`, drops the far side and lets `Camera` project the rest. `ToPlace` runs those steps
 * backwards and rebuilds the depth that the flat screen has lost.
 */
#include "geo_game/globe/motion/globe_projection.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace orbisk {

glm::vec3 GlobeProjection::PlaceAt(float latitude, float longitude)
{
    const float north = glm::radians(latitude);
    const float east = glm::radians(longitude);
    // Latitude 0 and longitude 90 give (-1, 0, 0).
    return {-std::cos(north) * std::sin(east), std::sin(north), std::cos(north) * std::cos(east)};
}

float GlobeProjection::RadiusInPixels() const
{
    return GLOBE_RADIUS * Camera.PixelsPerUnit();
}

glm::vec3 GlobeProjection::FacingPlace() const
{
    return glm::vec3(0, 0, 1) * Rotation;
}

float GlobeProjection::VisibleAngle() const
{
    // Half the screen's diagonal against the globe's radius. Once the screen reaches past the
    // globe, the ratio is held at 1, since `asin` has no value beyond it.
    return std::asin(std::min(glm::length(Camera.ScreenSize) / 2 / RadiusInPixels(), 1.f));
}

std::optional<glm::vec2> GlobeProjection::ToScreen(glm::vec3 place) const
{
    const glm::vec3 turned = Rotation * place;
    if (turned.z < 0)
        return std::nullopt;
    return Camera.WorldToScreenPoint(turned * GLOBE_RADIUS);
}

std::optional<glm::vec3> GlobeProjection::ToPlace(glm::vec2 screenPoint) const
{
    const glm::vec3 flat = Camera.ScreenToWorldPoint(screenPoint) / GLOBE_RADIUS;
    // On a unit sphere x² + y² + z² = 1, so this is what remains for z². The positive root below
    // is the side towards the camera.
    const float depthSquared = 1 - glm::dot(flat, flat);
    if (depthSquared < 0)
        return std::nullopt;
    // A vector on the left of a rotation is turned back by it.
    return glm::vec3(flat.x, flat.y, std::sqrt(depthSquared)) * Rotation;
}

} // namespace orbisk
