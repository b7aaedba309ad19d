#include "geo_game/globe/motion/map_camera.h"

#include <algorithm>

namespace orbisk {

float MapCamera::PixelsPerUnit() const
{
    // A zoom level of 0 is legal, and a window can be without size while it opens.
    return std::max(std::min(ScreenSize.x, ScreenSize.y), 1.f) / 2 / std::max(OrthographicSize, 0.001f);
}

glm::vec3 MapCamera::ScreenToWorldPoint(glm::vec2 point) const
{
    const glm::vec2 offset = (point - ScreenSize / 2.f) / PixelsPerUnit();
    return {-offset.x, offset.y, 0};
}

glm::vec2 MapCamera::WorldToScreenPoint(glm::vec3 point) const
{
    return ScreenSize / 2.f + glm::vec2(-point.x, point.y) * PixelsPerUnit();
}

} // namespace orbisk
