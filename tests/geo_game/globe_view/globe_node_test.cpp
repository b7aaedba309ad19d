#include "geo_game/globe/view/globe_node.h"

#include <gtest/gtest.h>

#include <QSGGeometryNode>

#include <string>
#include <vector>

namespace orbisk::test {
namespace {

/// One small triangle of land in the middle of the unturned globe's face, with its borders.
WorldData OneIsland()
{
    LandPatch island{.shape = 0,
                     .center = {0, 0, 1},
                     .radius = 0.1f,
                     .ringSizes = {3},
                     .vertices = {{0, 0.05f, 0.9987f}, {-0.05f, -0.05f, 0.9975f}, {0.05f, -0.05f, 0.9975f}},
                     .triangles = {{0, 1, 2}}};
    WorldData world;
    world.levels = DetailLevels({{.tolerance = 0.001f, .patches = {island}}});
    return world;
}

GlobePicture IslandPicture()
{
    GlobePicture picture;
    picture.backdrop.grid = {glm::vec4(1, 1, 1, 0.2f), 1};
    picture.shapes.push_back({.fill = {0.2f, 0.6f, 0.3f, 1}, .border = {glm::vec4(1), 1}});
    return picture;
}

/// The vertices and indices of every piece, layer by layer, as bytes.
std::vector<std::string> Held(const QSGNode& globe)
{
    std::vector<std::string> held;
    for (const QSGNode* layer = globe.firstChild(); layer; layer = layer->nextSibling()) {
        std::string bytes;
        for (const QSGNode* piece = layer->firstChild(); piece; piece = piece->nextSibling()) {
            const QSGGeometry& geometry = *static_cast<const QSGGeometryNode*>(piece)->geometry();
            bytes.append(static_cast<const char*>(geometry.vertexData()),
                         std::size_t(geometry.vertexCount()) * geometry.sizeOfVertex());
            bytes.append(static_cast<const char*>(geometry.indexData()),
                         std::size_t(geometry.indexCount()) * geometry.sizeOfIndex());
        }
        held.push_back(std::move(bytes));
    }
    return held;
}

std::size_t BytesHeld(const QSGNode& globe)
{
    std::size_t total = 0;
    for (const std::string& layer : Held(globe))
        total += layer.size();
    return total;
}

TEST(GlobeNodeTest, LetsGoOfEveryVertexWhenEmptiedAndDrawsTheSamePictureWholeAfterwards)
{
    const WorldData world = OneIsland();
    const GlobePicture picture = IslandPicture();
    GlobeNode globe;
    globe.Show(world, picture, 1);
    const std::vector<std::string> shown = Held(globe);
    ASSERT_GT(BytesHeld(globe), 0U);

    globe.Empty();
    EXPECT_EQ(BytesHeld(globe), 0U);

    // The same picture as before it was emptied, so nothing in it tells the node that anything changed.
    globe.Show(world, picture, 1);
    EXPECT_EQ(Held(globe), shown);
}

TEST(GlobeNodeTest, DrawsTheMarkersThatThePictureBringsAndLaysOutNoneOfItsOwn)
{
    // A world of no countries, where a node that laid the markers out itself would find none.
    const WorldData world = OneIsland();
    GlobePicture picture = IslandPicture();
    GlobeNode unmarked;
    unmarked.Show(world, picture, 1);

    picture.markers.push_back({.country = 0, .position = {0, 0}, .radius = 8, .opacity = 1});
    GlobeNode marked;
    marked.Show(world, picture, 1);
    // Its edge, its ring and its fill: three squares of four vertices and six two-byte indices each.
    constexpr std::size_t VERTEX_BYTES = 3 * sizeof(float) + 2 * sizeof(float) + 4;
    EXPECT_EQ(BytesHeld(marked) - BytesHeld(unmarked), 3 * (4 * VERTEX_BYTES + 6 * 2));
}

} // namespace
} // namespace orbisk::test
