#pragma once

#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/world/world_data.h"

namespace orbisk {

/// The disc that stands for a tiny country until the country itself is large enough on the screen.
struct CountryMarker {
    /// An index of `WorldData::countries`.
    std::size_t country;
    /// In reference units.
    glm::vec2 position;
    float radius;
    /// It fades towards the horizon, and as its country outgrows it.
    float opacity;

    static std::vector<CountryMarker> AllVisible(const WorldData& world, const GlobeProjection& projection);
};

} // namespace orbisk
