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

    /// Calls `visit(cell, entry)` for each cell that each triangle of the level reaches, in the level's order.
    template <class Visit>
    void ForEachCellOfEachTriangle(Visit visit) const;

    const DetailLevel& m_level;
    /// The entries of cell `n` are those from `m_starts[n]` up to `m_starts[n + 1]`: the cells share one array, with
    /// no room to spare, since the index is kept as long as the game runs.
    std::vector<std::uint32_t> m_starts;
    std::vector<Entry> m_entries;
};

} // namespace orbisk
