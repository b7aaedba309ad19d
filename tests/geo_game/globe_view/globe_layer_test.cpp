/*
 * Checks how GlobeLayer splits a batch of triangles into geometry nodes, by reading the nodes back
 * and comparing them with the batch. Both sides are reduced to sorted lists of corner places,
 * since a piece numbers its vertices for itself and the order of triangles doesn't matter. Sorting
 * keeps repeats, so a triangle drawn twice fails just as a missing one does.
 */
#include "geo_game/globe/view/globe_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace orbisk::test {
namespace {

using Triangle = std::array<float, 9>;

/// A square grid of `side` by `side` places; neighbouring triangles share their corners.
Batch<LandVertex> Grid(int side)
{
    Batch<LandVertex> batch;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            batch.vertices.push_back({{column, row, 0}, {0, 0, 0, 255}});
    }
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            // With side 3, row 1 and column 0, at(1, 1) is 2 * 3 + 0 + 1 = 7. Both triangles of a
            // square use the corners at(0, 1) and at(1, 0).
            const auto at = [&](int down, int right) { return std::uint32_t((row + down) * side + column + right); };
            batch.indices.insert(batch.indices.end(), {at(0, 0), at(1, 0), at(0, 1), at(0, 1), at(1, 0), at(1, 1)});
        }
    }
    return batch;
}

// Batches index with 32 bits and pieces with 16, hence the template. The order of corners is kept,
// so a triangle listed from another corner counts as different.
template <class Index>
Triangle PlacesOf(const LandVertex* vertices, const Index* corners)
{
    Triangle places;
    for (int corner = 0; corner < 3; ++corner) {
        for (int axis = 0; axis < 3; ++axis)
            places[corner * 3 + axis] = vertices[corners[corner]].place[axis];
    }
    return places;
}

std::vector<Triangle> Sorted(std::vector<Triangle> triangles)
{
    std::ranges::sort(triangles);
    return triangles;
}

std::vector<Triangle> TrianglesOf(const Batch<LandVertex>& batch)
{
    std::vector<Triangle> triangles;
    for (std::size_t at = 0; at < batch.indices.size(); at += 3)
        triangles.push_back(PlacesOf(batch.vertices.data(), &batch.indices[at]));
    return Sorted(triangles);
}

struct Drawn {
    std::vector<Triangle> triangles;
    int pieces = 0;
    std::size_t mostBytesInAPiece = 0;
};

Drawn DrawnBy(const QSGNode& layer)
{
    Drawn drawn;
    for (const QSGNode* child = layer.firstChild(); child; child = child->nextSibling()) {
        const QSGGeometry& geometry = *static_cast<const QSGGeometryNode*>(child)->geometry();
        for (int at = 0; at < geometry.indexCount(); at += 3)
            drawn.triangles.push_back(
                PlacesOf(static_cast<const LandVertex*>(geometry.vertexData()), geometry.indexDataAsUShort() + at));
        // Vertex bytes only; the indices are left out of the limit.
        drawn.mostBytesInAPiece =
            std::max(drawn.mostBytesInAPiece, std::size_t(geometry.vertexCount()) * geometry.sizeOfVertex());
        // Pieces without indices count too, which is how the test sees that emptied ones are kept.
        ++drawn.pieces;
    }
    drawn.triangles = Sorted(drawn.triangles);
    return drawn;
}

TEST(GlobeLayerTest, DrawsEveryTriangleOnceInPiecesOfAFewKilobytesAndKeepsThemWhenThereIsLess)
{
    QSGNode globe;
    auto& layer = *new GlobeLayer(globe, GlobeProgram::Land);

    const Batch<LandVertex> world = Grid(120);
    layer.SetBatch(world);
    const Drawn whole = DrawnBy(layer);
    EXPECT_EQ(whole.triangles, TrianglesOf(world));
    EXPECT_GT(whole.pieces, 5);
    EXPECT_LE(whole.mostBytesInAPiece, 32U * 1024);

    const Batch<LandVertex> country = Grid(3);
    // Four squares, so eight triangles: the pieces left over must draw nothing yet stay in the
    // layer.
    layer.SetBatch(country);
    const Drawn less = DrawnBy(layer);
    EXPECT_EQ(less.triangles, TrianglesOf(country));
    EXPECT_EQ(less.pieces, whole.pieces);

    layer.SetBatch(Batch<LandVertex>{});
    EXPECT_TRUE(DrawnBy(layer).triangles.empty());
}

} // namespace
} // namespace orbisk::test
