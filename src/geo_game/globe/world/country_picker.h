#pragma once

#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/world/land_index.h"

namespace orbisk {

/// Finds the country that a player means by a point of the screen.
///
/// A marker takes a finger's width of sea. Of its neighbours' land it takes that much only in a close view, where they
/// can spare it. A click that falls just into the sea goes to the land beside it.
class CountryPicker {
public:
    /// In reference units.
    static constexpr float FINGER_RADIUS = 24;

    /// The world must outlive the picker.
    explicit CountryPicker(const WorldData& world);

    /// An index of `WorldData::countries`; nothing for the sky, the open sea and neutral land.
    std::optional<std::size_t> Pick(const GlobeProjection& projection, glm::vec2 screenPoint) const;

private:
    std::optional<std::size_t> MarkerNear(const GlobeProjection& projection, glm::vec2 point, bool isOnLand) const;
    const LandPatch* CoastNear(const GlobeProjection& projection, glm::vec2 point) const;
    /// For those so small that `CoastNear` steps over them.
    const LandPatch* IslandNear(glm::vec3 place, float reach) const;

    const WorldData& m_world;
    LandIndex m_index;
};

} // namespace orbisk
