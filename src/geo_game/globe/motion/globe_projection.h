#pragma once

#include "geo_game/globe/motion/map_camera.h"

#include <glm/mat3x3.hpp>
#include <optional>

namespace orbisk {

/// In world units.
inline constexpr float GLOBE_RADIUS = 40;

/// The globe as it stands on the screen at one moment. A place is a unit vector from the centre of the unturned globe.
struct GlobeProjection {
    glm::mat3 Rotation{1};
    MapCamera Camera;

    /// The place at these degrees: longitude 0 lies on +z, and east is towards -x.
    static glm::vec3 PlaceAt(float latitude, float longitude);

    float RadiusInPixels() const;
    /// The place in the middle of the screen.
    glm::vec3 FacingPlace() const;
    /// The angle, in radians, from that place to the farthest one that is on the screen.
    float VisibleAngle() const;

    /// Nothing for a place on the far side.
    std::optional<glm::vec2> ToScreen(glm::vec3 place) const;
    /// Nothing for a point beside the globe.
    std::optional<glm::vec3> ToPlace(glm::vec2 screenPoint) const;

    bool operator==(const GlobeProjection&) const = default;
};

} // namespace orbisk
