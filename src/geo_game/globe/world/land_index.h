#pragma once

#include "geo_game/globe/world/world_data.h"

namespace orbisk {

/// Finds the land at a place by testing only the triangles in that place's cell of a grid in space.
class LandIndex {
public:
    /// The level must outlive the index.
    explicit LandIndex(const DetailLevel& level);

    /// Null at sea.
    const LandPatch* PatchAt(glm::vec3 place) const;

    static bool Covers(const LandPatch& patch, const LandPatch::Triangle& triangle, glm::vec3 place);

private:
    struct Entry {
        std::uint16_t patch;
        std::uint16_t triangle;
    };

    void Add(Entry entry);

    const DetailLevel& m_level;
    std::vector<std::vector<Entry>> m_cells;
};

} // namespace orbisk
