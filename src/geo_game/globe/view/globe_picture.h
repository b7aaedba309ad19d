#pragma once

#include "geo_game/globe/countries/country_object.h"
#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/world/country_marker.h"

#include <vector>

namespace orbisk {

class GlobeModel;

/// The colours that belong to no country.
struct GlobeBackdrop {
    glm::vec4 skyTop{};
    glm::vec4 skyBottom{};
    glm::vec4 shallowSea{};
    glm::vec4 deepSea{};
    glm::vec4 atmosphere{};
    OutlineParameters grid;
    /// Of neutral land.
    OutlineParameters border;

    bool operator==(const GlobeBackdrop&) const = default;
};

/// How one shape of the world lies on the globe.
struct ShapePaint {
    glm::vec4 fill;
    OutlineParameters border;

    bool operator==(const ShapePaint&) const = default;
};

/// A country that is drawn once more above the others, outlined and perhaps lifted.
struct Emphasis {
    std::size_t shape;
    OutlineParameters outline;
    /// A place is drawn at `place * scale + shift`.
    float scale;
    glm::vec3 shift;
    float rise;

    bool operator==(const Emphasis&) const = default;
};

/// All that one frame shows. While it stays equal, nothing is drawn.
struct GlobePicture {
    GlobeProjection projection;
    GlobeBackdrop backdrop;
    /// By `LandPatch::shape`.
    std::vector<ShapePaint> shapes;
    /// The highest last.
    std::vector<Emphasis> emphases;
    /// Laid out on the main thread, while Qt's thread draws the picture before, since that costs more than all else
    /// that a frame of a drag does there.
    std::vector<CountryMarker> markers;

    /// Lays the markers out again only where the view differs from that of `last`.
    static GlobePicture Of(const GlobeModel& model, const GlobeBackdrop& backdrop, const GlobePicture* last = nullptr);

    bool operator==(const GlobePicture&) const = default;
};

} // namespace orbisk
