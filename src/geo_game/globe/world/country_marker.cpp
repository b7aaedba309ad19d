#include "geo_game/globe/world/country_marker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace orbisk {
namespace {

/// Below this area on the screen, in square reference units, a country has its full marker; above the next, none.
constexpr float MARKED_BELOW_AREA = 250;
constexpr float UNMARKED_ABOVE_AREA = 400;
/// The radii that a disc tries, the largest first, until one has room.
constexpr std::array RADII{10.f, 8.5f, 7.f, 5.5f, 4.f, 3.f};
/// How far inside its disc a country's own capital stands, where the capital is near the disc's place.
constexpr float CAPITAL_INSIDE = 1;
constexpr float CAPITAL_NEAR = 12;
constexpr float SHARE_OF_THE_WAY = 1.2f;
/// The smallest disc that a finger hits without care.
constexpr float FINGER_SIZED = 5.5f;
/// How far a disc keeps from a point that it must leave uncovered, so that a finger that slips still finds that
/// country, and from another disc.
constexpr float CLEARANCE = 5;
constexpr float GAP = 2;
/// A disc may stand this far away from its place, in reference units, reached in these many steps and directions.
constexpr float LONGEST_SHIFT = 28;
constexpr int SHIFT_STEPS = 7;
constexpr int DIRECTIONS = 12;

/// Where another country is pressed, which a disc must leave uncovered.
struct Keepout {
    std::size_t country;
    glm::vec2 point;
};

/// Gives each disc, the smallest countries first, the largest radius that has room nearest to its place.
class Placing {
public:
    Placing(std::vector<Keepout> keepouts, glm::vec2 globeMiddle, float globeRadius)
        : m_keepouts(std::move(keepouts)), m_globeMiddle(globeMiddle), m_globeRadius(globeRadius)
    {}

    /// The disc also covers `capital` where it can.
    void Place(CountryMarker marker, std::optional<glm::vec2> capital)
    {
        const glm::vec2 place = marker.position;
        const float reach = LONGEST_SHIFT + RADII.front() + CountryMarker::RING + CLEARANCE;
        std::vector<glm::vec2> near;
        for (const Keepout& keepout : m_keepouts) {
            if (keepout.country != marker.country && glm::distance(keepout.point, place) < reach)
                near.push_back(keepout.point);
        }
        // A disc large enough for a finger may leave its capital, before any disc shrinks below that.
        const float largest = marker.radius;
        for (const auto& [smallest, biggest] : {std::pair(FINGER_SIZED, largest), std::pair(0.f, FINGER_SIZED)}) {
            for (const bool mustCoverCapital : {capital.has_value(), false}) {
                for (const float radius : RADII) {
                    marker.radius = radius;
                    if (radius <= biggest && radius >= smallest &&
                        TryShifts(marker, place, near, mustCoverCapital ? capital : std::nullopt))
                        return;
                }
            }
        }
    }

    std::vector<CountryMarker> Placed() && { return std::move(m_placed); }

private:
    bool TryShifts(CountryMarker& marker, glm::vec2 place, const std::vector<glm::vec2>& near,
                   std::optional<glm::vec2> capital)
    {
        for (int step = 0; step <= SHIFT_STEPS; ++step) {
            const float shift = LONGEST_SHIFT * static_cast<float>(step) / SHIFT_STEPS;
            for (int direction = 0; direction < (step == 0 ? 1 : DIRECTIONS); ++direction) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) / DIRECTIONS;
                marker.position = place + shift * glm::vec2(std::cos(angle), std::sin(angle));
                const bool coversCapital =
                    !capital || glm::distance(marker.position, *capital) <= marker.OuterRadius() - CAPITAL_INSIDE;
                if (coversCapital && HasRoom(marker, near)) {
                    m_placed.push_back(marker);
                    return true;
                }
            }
        }
        return false;
    }

    bool HasRoom(const CountryMarker& marker, const std::vector<glm::vec2>& keepouts) const
    {
        const float outer = marker.OuterRadius();
        if (glm::distance(marker.position, m_globeMiddle) > m_globeRadius - outer)
            return false;
        const auto isClear = [&](glm::vec2 point) {
            return glm::distance(marker.position, point) >= outer + CLEARANCE;
        };
        const auto isApart = [&](const CountryMarker& other) {
            return glm::distance(marker.position, other.position) >= outer + other.OuterRadius() + GAP;
        };
        return std::ranges::all_of(keepouts, isClear) && std::ranges::all_of(m_placed, isApart);
    }

    std::vector<Keepout> m_keepouts;
    glm::vec2 m_globeMiddle;
    float m_globeRadius;
    std::vector<CountryMarker> m_placed;
};

} // namespace

std::vector<CountryMarker> CountryMarker::AllVisible(const WorldData& world, const GlobeProjection& projection)
{
    const float globeRadius = projection.RadiusInPixels();
    const glm::vec3 facing = projection.FacingPlace();
    const auto facingOpacity = [facing](glm::vec3 place) {
        return glm::smoothstep(0.3f, 0.5f, glm::dot(place, facing));
    };
    const auto screenArea = [globeRadius](const CountryRecord& country) {
        return country.mainland.area * globeRadius * globeRadius;
    };

    std::vector<CountryMarker> wanted;
    std::vector<Keepout> keepouts;
    for (std::size_t index = 0; index < world.countries.size(); ++index) {
        const CountryRecord& country = world.countries[index];
        const float small = 1 - glm::smoothstep(MARKED_BELOW_AREA, UNMARKED_ABOVE_AREA, screenArea(country));
        const float opacity = country.hasMarker ? facingOpacity(country.markerPlace) * small : 0;
        if (opacity > 0) {
            wanted.push_back({index, *projection.ToScreen(country.markerPlace), RADII.front(), opacity});
        } else if (country.parentCode.empty()) {
            if (const auto point = projection.ToScreen(country.mainland.innerPlace))
                keepouts.push_back({index, *point});
        }
        if (const auto capital = country.parentCode.empty() ? projection.ToScreen(country.capital) : std::nullopt)
            keepouts.push_back({index, *capital});
    }
    std::ranges::stable_sort(wanted, {},
                             [&](const CountryMarker& marker) { return screenArea(world.countries[marker.country]); });

    Placing placing(std::move(keepouts), projection.Camera.WorldToScreenPoint({}), globeRadius);
    // A disc has no more room than its share of the way to its nearest neighbour.
    for (CountryMarker& marker : wanted) {
        for (const CountryMarker& other : wanted) {
            const float distance = glm::distance(marker.position, other.position);
            if (&other != &marker)
                marker.radius = std::min(marker.radius, std::max(SHARE_OF_THE_WAY * distance, RADII.back()));
        }
    }
    for (const CountryMarker& marker : wanted) {
        const auto capital = projection.ToScreen(world.countries[marker.country].capital);
        const bool isNear = capital && glm::distance(*capital, marker.position) <= CAPITAL_NEAR;
        placing.Place(marker, isNear ? capital : std::nullopt);
    }
    return std::move(placing).Placed();
}

std::vector<CountryMarker> CountryMarker::AllPressable(const WorldData& world, const GlobeProjection& projection)
{
    std::vector<CountryMarker> markers = AllVisible(world, projection);
    std::erase_if(markers, [](const CountryMarker& marker) { return !marker.TakesPresses(); });
    return markers;
}

} // namespace orbisk
