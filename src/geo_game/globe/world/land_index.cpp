#include "geo_game/globe/world/land_index.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace orbisk {
namespace {

constexpr int CELLS_ACROSS = 24;
/// The sphere bulges out of the box around a triangle's corners by less than this.
constexpr float BULGE = 0.002f;

int SliceOf(float coordinate)
{
    return std::clamp(static_cast<int>((coordinate + 1) / 2 * CELLS_ACROSS), 0, CELLS_ACROSS - 1);
}

int CellAt(int x, int y, int z)
{
    return (x * CELLS_ACROSS + y) * CELLS_ACROSS + z;
}

std::pair<int, int> SlicesOf(float a, float b, float c)
{
    return {SliceOf(std::min(std::min(a, b), c) - BULGE), SliceOf(std::max(std::max(a, b), c) + BULGE)};
}

} // namespace

LandIndex::LandIndex(const DetailLevel& level) : m_level(level), m_cells(CELLS_ACROSS * CELLS_ACROSS * CELLS_ACROSS)
{
    for (std::uint16_t patch = 0; patch < level.patches.size(); ++patch) {
        for (std::uint16_t triangle = 0; triangle < level.patches[patch].triangles.size(); ++triangle)
            Add({patch, triangle});
    }
}

void LandIndex::Add(Entry entry)
{
    const LandPatch& patch = m_level.patches[entry.patch];
    const auto& [i, j, k] = patch.triangles[entry.triangle];
    const glm::vec3 a = patch.vertices[i], b = patch.vertices[j], c = patch.vertices[k];
    const auto [left, right] = SlicesOf(a.x, b.x, c.x);
    const auto [bottom, top] = SlicesOf(a.y, b.y, c.y);
    const auto [back, front] = SlicesOf(a.z, b.z, c.z);
    for (int x = left; x <= right; ++x) {
        for (int y = bottom; y <= top; ++y) {
            for (int z = back; z <= front; ++z)
                m_cells[CellAt(x, y, z)].push_back(entry);
        }
    }
}

const LandPatch* LandIndex::PatchAt(glm::vec3 place) const
{
    for (const Entry entry : m_cells[CellAt(SliceOf(place.x), SliceOf(place.y), SliceOf(place.z))]) {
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
    if (glm::dot(a, place) < -1)
        return false;
    const glm::vec3 b = patch.vertices[triangle[1]] - place;
    const glm::vec3 c = patch.vertices[triangle[2]] - place;

    const auto side = [place](glm::vec3 from, glm::vec3 to) { return glm::dot(glm::cross(from, to), place); };
    const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
    return (least >= 0) != (most <= 0);
}

} // namespace orbisk
