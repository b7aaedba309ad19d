#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orbisk {

/// The orthographic camera. It stands on +z and looks at the origin.
///
/// The world is left-handed: y is up and x points to the left of the screen. Screen points are in reference units,
/// from the bottom left corner.
struct MapCamera {
    /// World units from the middle of the screen to its nearer edge. That is half the height in landscape; in portrait
    /// it is half the width, so that one view of a continent fits both.
    float OrthographicSize = 1;
    glm::vec2 ScreenSize{1280, 720};

    float PixelsPerUnit() const;
    /// Where the globe's centre stands. In portrait the whole globe stands higher, in the room that the menus below it
    /// leave, and comes down to the middle as the view closes in on a continent.
    glm::vec2 Middle() const;
    /// The same, counted from the top, as Qt draws.
    glm::vec2 MiddleFromTop() const { return {Middle().x, ScreenSize.y - Middle().y}; }
    /// The point in the plane z = 0.
    glm::vec3 ScreenToWorldPoint(glm::vec2 point) const;
    glm::vec2 WorldToScreenPoint(glm::vec3 point) const;

    bool operator==(const MapCamera&) const = default;
};

} // namespace orbisk
