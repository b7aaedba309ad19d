#include "geo_game/globe/world/country_picker.h"

#include "geo_game/globe/world/country_marker.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace orbisk {
namespace {

/// The land that a marker may take from its neighbours, in radians: about 45 km.
constexpr float MARKER_LAND_REACH = 0.007f;
/// In reference units.
constexpr float NEAR_MISS = 10;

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
        patch = CoastNear(projection, screenPoint);
    if (!patch)
        patch = IslandNear(*place, NEAR_MISS / projection.RadiusInPixels());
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

const LandPatch* CountryPicker::CoastNear(const GlobeProjection& projection, glm::vec2 point) const
{
    for (const float distance : {NEAR_MISS / 2, NEAR_MISS}) {
        for (const glm::vec2 direction : {glm::vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const auto place = projection.ToPlace(point + direction * distance);
            if (const LandPatch* patch = place ? m_index.PatchAt(*place) : nullptr)
                return patch;
        }
    }
    return nullptr;
}

const LandPatch* CountryPicker::IslandNear(glm::vec3 place, float reach) const
{
    const LandPatch* nearest = nullptr;
    float smallestGap = reach;
    for (const LandPatch& patch : m_world.levels.front().patches) {
        const float gap = glm::distance(patch.center, place) - patch.radius;
        if (patch.radius < reach && gap < smallestGap) {
            nearest = &patch;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace orbisk
