#pragma once

#include "geo_game/globe/countries/country_object.h"
#include "geo_game/globe/motion/globe_projection.h"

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

    static GlobePicture Of(const GlobeModel& model, const GlobeBackdrop& backdrop);

    bool operator==(const GlobePicture&) const = default;
};

} // namespace orbisk
