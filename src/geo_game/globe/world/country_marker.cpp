#include "geo_game/globe/world/country_marker.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace orbisk {

std::vector<CountryMarker> CountryMarker::AllVisible(const WorldData& world, const GlobeProjection& projection)
{
    const float globeRadius = projection.RadiusInPixels();
    const float radius = std::clamp(std::sqrt(globeRadius) * 0.24f, 3.5f, 10.f);
    const glm::vec3 facing = projection.FacingPlace();

    std::vector<CountryMarker> markers;
    for (std::size_t index = 0; index < world.countries.size(); ++index) {
        const CountryRecord& country = world.countries[index];
        if (!country.hasMarker)
            continue;
        const glm::vec3 place = country.mainland.innerPlace;
        const float outgrown = glm::smoothstep(26.f, 34.f, country.mainland.breadth * globeRadius);
        const float opacity = glm::smoothstep(0.1f, 0.3f, glm::dot(place, facing)) * (1 - outgrown);
        if (opacity > 0)
            markers.push_back({index, *projection.ToScreen(place), radius, opacity});
    }
    return markers;
}

} // namespace orbisk
