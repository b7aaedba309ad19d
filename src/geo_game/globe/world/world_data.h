#pragma once

#include "geo_game/round/continent_type.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <mutex>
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

/// The levels of one world, the exact one first and the coarsest last. A view uses the coarsest that is fine enough for
/// its size on the screen, and only a close view and a press need the exact one, which holds more than all the others
/// together; so a world read from its file holds its coarsest level and reads each other one when it is first asked
/// for. Every level's tolerance is known from the start. Safe on any thread; copies share the levels.
class DetailLevels {
public:
    /// A level read when first asked for.
    struct Deferred {
        float tolerance;
        std::function<DetailLevel()> read;
    };

    DetailLevels() = default;
    /// All of them at hand.
    explicit DetailLevels(std::vector<DetailLevel> levels);
    /// The finer levels, each from its reader, called once; then the coarsest.
    DetailLevels(std::vector<Deferred> finer, DetailLevel coarsest);

    std::size_t size() const { return m_levels.size(); }
    float Tolerance(std::size_t index) const { return m_levels.at(index)->tolerance; }
    /// The exact level: read, if it is not yet, on the caller's thread.
    const DetailLevel& front() const { return (*this)[0]; }
    const DetailLevel& back() const { return (*this)[size() - 1]; }
    /// Read, if it is not yet, on the caller's thread. A level that cannot be read leaves the next coarser one in its
    /// place, for it is asked for while drawing or on a press, where nothing could handle a failure.
    const DetailLevel& operator[](std::size_t index) const;

private:
    struct Level {
        float tolerance = 0;
        std::once_flag read;
        std::function<DetailLevel()> reader;
        DetailLevel level;
    };

    std::vector<std::shared_ptr<Level>> m_levels;
};

/// What the generator in content/world makes at build time.
struct WorldData {
    std::vector<CountryRecord> countries;
    /// The colours of the land that is drawn but is no country.
    std::vector<glm::vec4> neutralColors;
    DetailLevels levels;

    /// Reads the world from the application's content folder, all but its finer levels, which are read from there when
    /// first asked for.
    static WorldData Load();
    /// The same from `path`, held open for as long as the levels are: a file replaced meanwhile still gives what it
    /// held. Should a level's read fail, the next coarser one stands in for it.
    static WorldData Load(const std::filesystem::path& path);
    static std::string FlagPath(const std::string& code);

    /// Throws FormatError for a file of another version, or one that is cut short.
    static WorldData Parse(std::string_view bytes);
};

} // namespace orbisk
