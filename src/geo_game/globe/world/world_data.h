#pragma once

#include "geo_game/round/continent_type.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace orbisk {

/// A country's largest piece of land, on the unit sphere.
struct Mainland {
    glm::vec3 center;
    /// Width and height when it faces the camera.
    glm::vec2 size;
    /// A place well inside it, which its centre need not be.
    glm::vec3 innerPlace;
    /// The side of a square with as much area to its outline: small for what is tiny or narrow.
    float breadth;
    /// In steradians.
    float area;
};

struct CountryRecord {
    std::string code;
    std::string threeLetterCode;
    std::string name;
    ContinentType continent;
    /// Empty for a sovereign country. A parent comes before its territories.
    std::string parentCode;
    int population;
    int area;
    std::vector<std::string> languageKeys;
    glm::vec4 color;
    Mainland mainland;
    /// A territory has none of its own, and stands here at its mainland's inner place.
    glm::vec3 capital;
    /// Where its marker stands: inside its mainland, or at its capital where that lies on other land.
    glm::vec3 markerPlace;
    /// It gets a marker where it is too small on the screen to see or to hit without help.
    bool hasMarker;
};

/// One connected piece of land, on the unit sphere.
struct LandPatch {
    using Triangle = std::array<std::uint16_t, 3>;

    /// An index of `WorldData::countries`; the indices after those are neutral land.
    std::uint32_t shape;
    /// No vertex is more than `radius` radians from `center`.
    glm::vec3 center;
    float radius;
    /// The vertices begin with its coast and its holes, as closed rings of these sizes.
    std::vector<std::uint16_t> ringSizes;
    std::vector<glm::vec3> vertices;
    std::vector<Triangle> triangles;
};

/// All land, with borders that stray from the true ones by no more than `tolerance` radians.
struct DetailLevel {
    float tolerance;
    std::vector<LandPatch> patches;
};

/// What the generator in content/world makes at build time.
struct WorldData {
    std::vector<CountryRecord> countries;
    /// The colours of the land that is drawn but is no country.
    std::vector<glm::vec4> neutralColors;
    /// The exact level first, the coarsest last.
    std::vector<DetailLevel> levels;

    /// Reads the world from the application's content folder.
    static WorldData Load();
    static std::string FlagPath(const std::string& code);

    /// Throws FormatError for a file of another version, or one that is cut short.
    static WorldData Parse(std::string_view bytes);
};

} // namespace orbisk
