#include "geo_game/globe/motion/map_camera.h"

#include <algorithm>

namespace orbisk {

float MapCamera::PixelsPerUnit() const
{
    // A zoom level of 0 is legal, and a window can be without size while it opens.
    return std::max(std::min(ScreenSize.x, ScreenSize.y), 1.f) / 2 / std::max(OrthographicSize, 0.001f);
}

glm::vec2 MapCamera::Middle() const
{
    // From a continent's view to the one where the whole globe fits across a portrait screen.
    constexpr float CONTINENT = 32;
    constexpr float WHOLE_GLOBE = 40;
    const float wholeness = std::clamp((OrthographicSize - CONTINENT) / (WHOLE_GLOBE - CONTINENT), 0.f, 1.f);
    return ScreenSize / 2.f + glm::vec2(0, std::max(ScreenSize.y - ScreenSize.x, 0.f) / 4 * wholeness);
}

glm::vec3 MapCamera::ScreenToWorldPoint(glm::vec2 point) const
{
    const glm::vec2 offset = (point - Middle()) / PixelsPerUnit();
    return {-offset.x, offset.y, 0};
}

glm::vec2 MapCamera::WorldToScreenPoint(glm::vec3 point) const
{
    return Middle() + glm::vec2(-point.x, point.y) * PixelsPerUnit();
}

} // namespace orbisk
