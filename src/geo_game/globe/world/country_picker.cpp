#include "geo_game/globe/world/country_picker.h"

#include "geo_game/globe/world/country_marker.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace orbisk {
namespace {

/// The land that a marker may take from its neighbours, in radians: about 45 km.
constexpr float MARKER_LAND_REACH = 0.007f;
constexpr float ISLAND_REACH_PIXELS = 12;

} // namespace

CountryPicker::CountryPicker(const WorldData& world) : m_world(world), m_index(world.levels.front()) {}

std::optional<std::size_t> CountryPicker::Pick(const GlobeProjection& projection, glm::vec2 screenPoint) const
{
    const auto place = projection.ToPlace(screenPoint);
    if (!place)
        return std::nullopt;

    const LandPatch* patch = m_index.PatchAt(*place);
    if (const auto marked = MarkerNear(projection, screenPoint, patch != nullptr))
        return marked;
    if (!patch)
        patch = IslandNear(*place, ISLAND_REACH_PIXELS / projection.RadiusInPixels());
    if (!patch || patch->shape >= m_world.countries.size())
        return std::nullopt;
    return patch->shape;
}

std::optional<std::size_t> CountryPicker::MarkerNear(const GlobeProjection& projection, glm::vec2 point,
                                                     bool isOnLand) const
{
    const std::vector<CountryMarker> markers = CountryMarker::AllVisible(m_world, projection);
    const auto distanceTo = [point](const CountryMarker& marker) { return glm::distance(marker.position, point); };
    const auto nearest = std::ranges::min_element(markers, {}, distanceTo);
    if (nearest == markers.end())
        return std::nullopt;

    const float landReach = std::clamp(MARKER_LAND_REACH * projection.RadiusInPixels(), nearest->radius, FINGER_RADIUS);
    if (distanceTo(*nearest) > (isOnLand ? landReach : FINGER_RADIUS))
        return std::nullopt;
    return nearest->country;
}

const LandPatch* CountryPicker::IslandNear(glm::vec3 place, float reach) const
{
    const LandPatch* nearest = nullptr;
    float smallestGap = reach;
    for (const LandPatch& patch : m_world.levels.front().patches) {
        const float gap = glm::distance(patch.center, place) - patch.radius;
        if (patch.radius < 4 * reach && gap < smallestGap) {
            nearest = &patch;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace orbisk
