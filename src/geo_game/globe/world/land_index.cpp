/*
 * Sorts the triangles of one detail level into a grid of cells over the cube from -1 to 1 that
 * encloses the unit sphere. The constructor lists each triangle in all cells that its padded box
 * touches, so a lookup reads a single cell and tests the few triangles there. Both sides go
 * through `SliceOf` and `CellAt`, and must keep doing so to agree on the cell.
 */
#include "geo_game/globe/world/land_index.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <iterator>
#include <numeric>
#include <span>

namespace orbisk {
namespace {

constexpr int CELLS_ACROSS = 24;
constexpr int CELL_COUNT = CELLS_ACROSS * CELLS_ACROSS * CELLS_ACROSS;
/// The sphere bulges out of the box around a triangle's corners by less than this.
constexpr float BULGE = 0.002f;

// A coordinate of 0 falls into slice 12. The clamp keeps 1, which would give 24, in slice 23, and
// also catches boxes padded beyond the cube.
int SliceOf(float coordinate)
{
    return std::clamp(static_cast<int>((coordinate + 1) / 2 * CELLS_ACROSS), 0, CELLS_ACROSS - 1);
}

// Runs from 0 to 13823, the latter for x, y and z of 23.
int CellAt(int x, int y, int z)
{
    return (x * CELLS_ACROSS + y) * CELLS_ACROSS + z;
}

std::pair<int, int> SlicesOf(float a, float b, float c)
{
    return {SliceOf(std::min(std::min(a, b), c) - BULGE), SliceOf(std::max(std::max(a, b), c) + BULGE)};
}

} // namespace

LandIndex::LandIndex(const DetailLevel& level) : m_level(level), m_starts(CELL_COUNT + 1, 0)
{
    // Counted first, then filled, each cell keeping its triangles in the level's order.
    ForEachCellOfEachTriangle([&](int cell, Entry) { ++m_starts[cell + 1]; });
    // Counts were stored one slot late, so the running sum gives starts: cells with 2, 0 and 3
    // entries turn 0, 2, 0, 3 into 0, 2, 2, 5.
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    m_entries.resize(m_starts.back());
    // Write positions that advance while filling, copied so that `m_starts` stays intact.
    std::vector<std::uint32_t> next(m_starts.begin(), std::prev(m_starts.end()));
    ForEachCellOfEachTriangle([&](int cell, Entry entry) { m_entries[next[cell]++] = entry; });
}

template <class Visit>
void LandIndex::ForEachCellOfEachTriangle(Visit visit) const
{
    // Numbers are 16 bits wide, as in `Entry`: a level may have at most 65535 patches, and a patch
    // as many triangles.
    for (std::uint16_t number = 0; number < m_level.patches.size(); ++number) {
        const LandPatch& patch = m_level.patches[number];
        for (std::uint16_t triangle = 0; triangle < patch.triangles.size(); ++triangle) {
            const auto& [i, j, k] = patch.triangles[triangle];
            const glm::vec3 a = patch.vertices[i], b = patch.vertices[j], c = patch.vertices[k];
            const auto [left, right] = SlicesOf(a.x, b.x, c.x);
            const auto [bottom, top] = SlicesOf(a.y, b.y, c.y);
            const auto [back, front] = SlicesOf(a.z, b.z, c.z);
            for (int x = left; x <= right; ++x) {
                for (int y = bottom; y <= top; ++y) {
                    for (int z = back; z <= front; ++z)
                        visit(CellAt(x, y, z), Entry{number, triangle});
                }
            }
        }
    }
}

const LandPatch* LandIndex::PatchAt(glm::vec3 place) const
{
    const int cell = CellAt(SliceOf(place.x), SliceOf(place.y), SliceOf(place.z));
    for (const Entry entry : std::span(m_entries).subspan(m_starts[cell], m_starts[cell + 1] - m_starts[cell])) {
        const LandPatch& patch = m_level.patches[entry.patch];
        if (Covers(patch, patch.triangles[entry.triangle], place))
            return &patch;
    }
    return nullptr;
}

bool LandIndex::Covers(const LandPatch& patch, const LandPatch::Triangle& triangle, glm::vec3 place)
{
    // Corners are measured from the place, which keeps the digits that tiny triangles need.
    const glm::vec3 a = patch.vertices[triangle[0]] - place;
    // With `place` of unit length this means a corner more than 90 degrees away. Without it, a
    // triangle on the far side of the globe could pass the side test, which works along a whole
    // line through the centre.
    if (glm::dot(a, place) < -1)
        return false;
    const glm::vec3 b = patch.vertices[triangle[1]] - place;
    const glm::vec3 c = patch.vertices[triangle[2]] - place;

    const auto side = [place](glm::vec3 from, glm::vec3 to) { return glm::dot(glm::cross(from, to), place); };
    const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
    // True when the sides share a sign, whichever way the triangle winds. Sides of 0, 2 and 3
    // count as covered, so a border belongs to the land; three zeros, from a triangle without
    // area, do not.
    return (least >= 0) != (most <= 0);
}

} // namespace orbisk
