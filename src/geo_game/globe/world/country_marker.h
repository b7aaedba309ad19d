#pragma once

#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/world/world_data.h"

namespace orbisk {

/// The disc that stands for a country while the country itself is too small on the screen to hit with a finger.
///
/// A disc hides the land under it, so it is kept off every other country's capital and off the point where a country
/// without a disc is pressed; discs never overlap. Where the smallest countries crowd, a disc moves aside and then
/// shrinks; one that finds no room is left out, and its country is pressed on its land.
struct CountryMarker {
    /// The ring drawn around the disc, which is part of it, in reference units.
    static constexpr float RING = 1.5f;

    /// An index of `WorldData::countries`.
    std::size_t country;
    /// In reference units.
    glm::vec2 position;
    float radius;
    /// It fades towards the horizon, and as its country grows on the screen.
    float opacity;

    float OuterRadius() const { return radius + RING; }
    /// Fainter than half, a disc shows more of the land under it than of itself: a press there is the land's.
    bool TakesPresses() const { return opacity >= 0.5f; }

    bool operator==(const CountryMarker&) const = default;

    /// Those of `AllVisible` that take presses.
    static std::vector<CountryMarker> AllPressable(const WorldData& world, const GlobeProjection& projection);

    static std::vector<CountryMarker> AllVisible(const WorldData& world, const GlobeProjection& projection);
};

} // namespace orbisk
