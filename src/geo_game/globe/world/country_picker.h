#pragma once

#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/world/country_marker.h"
#include "geo_game/globe/world/land_index.h"

#include <optional>

namespace orbisk {

/// Finds the country that a player means by a point of the screen.
///
/// A marker's disc is its country's, whatever land it hides; one that has faded so far that the land shows through
/// it hides none. Land outside the discs is its own country's, so a marker takes no visible land of a neighbour. A
/// press that falls into the sea goes to whatever is nearer of a marker within a finger's width and the coast beside
/// it.
class CountryPicker {
public:
    /// In reference units.
    static constexpr float FINGER_RADIUS = 24;

    /// The world must outlive the picker.
    explicit CountryPicker(const WorldData& world);

    /// An index of `WorldData::countries`; nothing for the sky, the open sea and neutral land. One thread at a time.
    std::optional<std::size_t> Pick(const GlobeProjection& projection, glm::vec2 screenPoint) const;

private:
    struct NearLand {
        const LandPatch* patch = nullptr;
        float distance = 0;
    };

    NearLand CoastNear(const GlobeProjection& projection, glm::vec2 point) const;
    /// For those so small that `CoastNear` steps over them.
    const LandPatch* IslandNear(glm::vec3 place, float reach) const;
    std::optional<std::size_t> CountryOf(const LandPatch* patch) const;
    /// The markers that take presses in that view. Laying them out costs more than the rest of a pick, and the presses
    /// of one view come many at a time, so the last view's are kept.
    const std::vector<CountryMarker>& MarkersIn(const GlobeProjection& projection) const;
    /// Built at the first press rather than with the globe: the start screen draws the world long before anyone
    /// presses on it, and many a start never does.
    const LandIndex& Index() const;

    const WorldData& m_world;
    mutable std::optional<LandIndex> m_index;
    mutable std::optional<GlobeProjection> m_markersView;
    mutable std::vector<CountryMarker> m_markers;
};

} // namespace orbisk
