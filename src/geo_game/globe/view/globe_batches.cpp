/*
 * Appends land, lines and dots to a batch as indexed triangles. Indices count from the start of
 * the batch, so each shape notes the number of vertices before it adds its own, and many shapes
 * can share one batch. Line vertices stay on the line itself: they carry their neighbours and a
 * thickness whose sign tells the two sides apart. Rings are closed, with the last point joined to
 * the first.
 */
#include "geo_game/globe/view/globe_batches.h"

#include "geo_game/globe/motion/globe_projection.h"

#include <glm/common.hpp>
#include <span>

namespace orbisk {
namespace {

using Ring = std::span<const glm::vec3>;

PackedColor Pack(glm::vec4 color)
{
    // Adding 0.5 before the cut to whole bytes rounds to the nearest: 0.5 becomes 128, and 1
    // becomes 255. Without the clamp, a value out of range could not be converted to a byte in a
    // defined way.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// Lengthens a list, and returns where to write. This is several times quicker than appending one by one.
template <class T>
T* Grow(std::vector<T>& list, std::size_t count)
{
    // The pointer is taken after the resize, which may move the list, and it holds only until the
    // list grows again.
    list.resize(list.size() + count);
    return list.data() + list.size() - count;
}

/// The two triangles between two pairs of vertices.
std::uint32_t* WriteQuad(std::uint32_t* out, std::uint32_t from, std::uint32_t to)
{
    // Each pair is a vertex and the one right after it. From 0 to 2, this writes the triangles 0,
    // 1, 2 and 2, 1, 3.
    for (const std::uint32_t index : {from, from + 1, to, to, from + 1, to + 1})
        *out++ = index;
    return out;
}

template <class Vertex>
void AddQuad(Batch<Vertex>& batch, const std::array<Vertex, 4>& corners)
{
    // Read before the corners go in, so that it is the number of the first of them. The corners
    // must come as two pairs.
    const std::uint32_t first = batch.vertices.size();
    WriteQuad(Grow(batch.indices, 6), first, first + 2);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
}

std::vector<Ring> RingsOf(const LandPatch& patch)
{
    // The rings lie one behind the other in the patch: sizes 4 and 3 start at vertices 0 and 4.
    // The spans point into the patch, which must outlive them.
    std::vector<Ring> rings;
    for (const glm::vec3* start = patch.vertices.data(); const std::size_t size : patch.ringSizes)
        rings.emplace_back(std::exchange(start, start + size), size);
    return rings;
}

void AddStrip(Batch<LineVertex>& batch, Ring ring, const OutlineParameters& line)
{
    const PackedColor color = Pack(line.Color);
    const glm::vec3* points = ring.data();
    const std::uint32_t count = ring.size();
    // Neighbouring quads share their vertices, two for each point. A ring of three points takes
    // six vertices and the quads 0 to 2, 2 to 4 and 4 back to 0. An empty ring adds nothing.
    const std::uint32_t first = batch.vertices.size();
    LineVertex* vertex = Grow(batch.vertices, 2 * count);
    std::uint32_t* index = Grow(batch.indices, 6 * count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        // Adding `count` before taking off 1 keeps the unsigned number from wrapping below 0 at
        // the first point.
        const glm::vec3& before = points[(i + count - 1) % count];
        *vertex++ = {points[i], before, points[next], line.LineThickness / 2, color};
        *vertex++ = {points[i], before, points[next], -line.LineThickness / 2, color};
        index = WriteQuad(index, first + 2 * i, first + 2 * next);
    }
}

} // namespace

void AddLand(Batch<LandVertex>& batch, const LandPatch& patch, glm::vec4 color)
{
    const PackedColor packed = Pack(color);
    // The patch numbers its corners from 0. In a batch that already holds 100 vertices, its corner
    // 5 becomes 105.
    const std::uint32_t first = batch.vertices.size();
    for (LandVertex* out = Grow(batch.vertices, patch.vertices.size()); const glm::vec3& place : patch.vertices)
        *out++ = {place, packed};
    for (std::uint32_t* out = Grow(batch.indices, 3 * patch.triangles.size()); const auto& triangle : patch.triangles) {
        for (const std::uint16_t corner : triangle)
            *out++ = first + corner;
    }
}

void AddBorders(Batch<LineVertex>& batch, const LandPatch& patch, const OutlineParameters& line)
{
    for (const Ring ring : RingsOf(patch))
        AddStrip(batch, ring, line);
}

void AddGrid(Batch<LineVertex>& batch, const OutlineParameters& line)
{
    const auto addCircle = [&](auto placeAt) {
        std::vector<glm::vec3> ring;
        // Ninety points, without one at 360, because the strip closes the ring itself.
        for (float degrees = 0; degrees < 360; degrees += 4)
            ring.push_back(placeAt(degrees));
        AddStrip(batch, ring, line);
    };
    for (float latitude = -60; latitude <= 60; latitude += 30)
        addCircle([latitude](float degrees) { return GlobeProjection::PlaceAt(latitude, degrees); });
    // The degrees run on over the pole and down the other side, so one circle draws two opposite
    // meridians: latitude 120 at longitude 0 is latitude 60 at longitude 180. Six circles are
    // enough for all twelve.
    for (float longitude = 0; longitude < 180; longitude += 30)
        addCircle([longitude](float degrees) { return GlobeProjection::PlaceAt(degrees, longitude); });
}

void AddOutline(Batch<LineVertex>& batch, const LandPatch& patch, const OutlineParameters& line)
{
    const PackedColor color = Pack(line.Color);
    const float width = line.LineThickness;
    for (const Ring ring : RingsOf(patch)) {
        // Starting from the last point adds the closing edge first. `back` needs a ring that is
        // not empty. Each edge gets four vertices of its own, which carry that edge's two ends, so
        // nothing is shared as in a strip.
        for (glm::vec3 from = ring.back(); const glm::vec3& to : ring) {
            AddQuad(batch, {{{from, from, to, width, color},
                             {from, from, to, -width, color},
                             {to, from, to, width, color},
                             {to, from, to, -width, color}}});
            from = to;
        }
    }
}

void AddDot(Batch<DotVertex>& batch, glm::vec2 middle, float radius, glm::vec4 color)
{
    // All four corners carry the same circle, its middle in x and y and its radius in z, and
    // differ only in the signs beside it.
    const glm::vec3 circle(middle, radius);
    const PackedColor packed = Pack(color);
    AddQuad(
        batch,
        {{{circle, {-1, -1}, packed}, {circle, {-1, 1}, packed}, {circle, {1, -1}, packed}, {circle, {1, 1}, packed}}});
}

Batch<glm::vec2> RectangleBatch(glm::vec2 size)
{
    Batch<glm::vec2> batch;
    AddQuad(batch, {{{0, 0}, {0, size.y}, {size.x, 0}, size}});
    return batch;
}

} // namespace orbisk
