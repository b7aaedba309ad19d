/*
 * Resolves a press in stages, from the surest hit to the loosest: a marker's disc, the land
 * exactly under the point, a nearby marker against a nearby coast, and last a tiny island.
 * `GlobeProjection` turns screen points into places on the sphere, and `LandIndex` turns those
 * places into patches. The index and the marker layout are caches filled inside const methods
 * without a lock.
 */
#include "geo_game/globe/world/country_picker.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace orbisk {
namespace {

/// In reference units.
constexpr float NEAR_MISS = 10;
constexpr float COAST_STEP = 2.5f;

} // namespace

CountryPicker::CountryPicker(const WorldData& world) : m_world(world) {}

const LandIndex& CountryPicker::Index() const
{
    if (!m_index)
        m_index.emplace(m_world.levels.front());
    return *m_index;
}

std::optional<std::size_t> CountryPicker::Pick(const GlobeProjection& projection, glm::vec2 screenPoint) const
{
    const auto place = projection.ToPlace(screenPoint);
    if (!place)
        return std::nullopt;

    const std::vector<CountryMarker>& markers = MarkersIn(projection);
    // Measured to the disc's edge, so it is zero or negative inside the disc.
    const auto gapTo = [screenPoint](const CountryMarker& marker) {
        return glm::distance(marker.position, screenPoint) - marker.OuterRadius();
    };
    const auto nearest = std::ranges::min_element(markers, {}, gapTo);
    if (nearest != markers.end() && gapTo(*nearest) <= 0)
        return nearest->country;

    // Neutral land ends the search here with no country, so a press on it does not slip to a
    // neighbour.
    if (const LandPatch* patch = Index().PatchAt(*place))
        return CountryOf(patch);

    const NearLand coast = CoastNear(projection, screenPoint);
    const bool isMarkerInReach =
        nearest != markers.end() && glm::distance(nearest->position, screenPoint) <= FINGER_RADIUS;
    // Both distances run to an edge. A marker of outer radius 8 whose centre is 16 away has a gap
    // of 8: it beats a coast found at 10 but loses to one at 7.5.
    if (isMarkerInReach && (!coast.patch || gapTo(*nearest) < coast.distance))
        return nearest->country;
    if (coast.patch)
        return CountryOf(coast.patch);
    // Dividing by the globe's radius turns pixels into a length on the unit sphere: with a radius
    // of 500, 10 becomes 0.02.
    return CountryOf(IslandNear(*place, NEAR_MISS / projection.RadiusInPixels()));
}

const std::vector<CountryMarker>& CountryPicker::MarkersIn(const GlobeProjection& projection) const
{
    // An empty `m_markersView` equals no projection, so the first call lays the markers out.
    if (m_markersView != projection) {
        m_markers = CountryMarker::AllPressable(m_world, projection);
        m_markersView = projection;
    }
    return m_markers;
}

std::optional<std::size_t> CountryPicker::CountryOf(const LandPatch* patch) const
{
    if (!patch || patch->shape >= m_world.countries.size())
        return std::nullopt;
    return patch->shape;
}

CountryPicker::NearLand CountryPicker::CoastNear(const GlobeProjection& projection, glm::vec2 point) const
{
    constexpr float DIAGONAL = 0.7071f;
    // Rings at 2.5, 5, 7.5 and 10 are probed outwards, so the first hit is the nearest to within a
    // step. Within one ring the earlier direction wins.
    for (float distance = COAST_STEP; distance <= NEAR_MISS; distance += COAST_STEP) {
        for (const glm::vec2 direction : {glm::vec2(1, 0),
                                          {-1, 0},
                                          {0, 1},
                                          {0, -1},
                                          {DIAGONAL, DIAGONAL},
                                          {-DIAGONAL, DIAGONAL},
                                          {DIAGONAL, -DIAGONAL},
                                          {-DIAGONAL, -DIAGONAL}}) {
            const auto place = projection.ToPlace(point + direction * distance);
            if (const LandPatch* patch = place ? Index().PatchAt(*place) : nullptr)
                return {patch, distance};
        }
    }
    return {};
}

const LandPatch* CountryPicker::IslandNear(glm::vec3 place, float reach) const
{
    const LandPatch* nearest = nullptr;
    float smallestGap = reach;
    for (const LandPatch& patch : m_world.levels.front().patches) {
        const float gap = glm::distance(patch.center, place) - patch.radius;
        // The gap is to the circle around the patch, which may hold much sea, so only patches
        // smaller than the reach qualify.
        if (patch.radius < reach && gap < smallestGap) {
            nearest = &patch;
            smallestGap = gap;
        }
    }
    return nearest;
}

} // namespace orbisk
