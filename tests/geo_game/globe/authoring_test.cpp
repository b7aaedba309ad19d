/*
 * Follows a flat map mesh through the authoring tools: the flat projection is inverted, the mesh
 * is wrapped round the globe and exported, and the exported positions and meshes are applied to
 * the country objects. Colours travel separately, from source meshes to the countries whose names
 * match.
 */
#include "geo_game/globe/small_world.h"

#include "geo_game/globe/authoring/globe_mesh_applier.h"
#include "geo_game/globe/authoring/orbisk_globe.h"
#include "platform/storage/files.h"

#include <numbers>

namespace orbisk::test {
namespace {

using namespace testing;
using AuthoringTest = SmallWorldTest;
constexpr float PI = std::numbers::pi_v<float>;

TEST_F(AuthoringTest, InvertsTheProjection)
{
    const OrbiskGlobe globe{.RotationX = 0.5f, .RotationY = 0.25f};
    const GlobeObject object(globe, {}, {});
    // The last row is the worked example of Snyder's "Map Projections: A Working Manual".
    for (const auto& [x, y, latitude, longitude] : std::vector<std::array<float, 4>>{
             {0, 0, 0, 0}, {PI, 0, 0, 180}, {-PI, 0, 0, -180}, {0, PI, 90, 0}, {-1.1954154f, -0.9960733f, -50, -75}}) {
        const auto found = object.InverseVanDerGrintenProjection({x, y, 0});
        // The globe's rotation is added to the angles found, so it comes off before the
        // comparison: the map's centre gives a latitude of 0.25 radians, not 0.
        EXPECT_NEAR(glm::degrees(found.Latitude - 0.25f), latitude, 0.02) << x << " " << y;
        EXPECT_NEAR(glm::degrees(found.Longitude - 0.5f), longitude, 0.02) << x << " " << y;
    }
}

TEST_F(AuthoringTest, AFlatMeshIsWrappedExportedAndApplied)
{
    OrbiskGlobe globe{.Width = 360, .Radius = 10, .MeshesFolderPath = TempPath(), .GlobeInfoFileName = "places.txt"};
    GlobeObject flat(globe, {.Name = "DK", .Vertices = {{-30, 0, 0}, {30, 0, 0}, {0, 0, 0}}, .Triangles = {0, 1, 2}},
                     {90, 0, 0});
    globe.GlobeObjects = {&flat};
    globe.ExportAllMeshes();
    EXPECT_FALSE(std::filesystem::exists(TempPath() / "places.txt"));

    // Asking for the mode switches the tools on. The same export wrote no places before this line.
    Runtime::Get<AuthoringMode>();
    flat.UpdateMesh();
    globe.ExportAllMeshes();
    // With a width of 360, one map unit is one degree. The vertex at 90 - 30 = 60 lands at (-10
    // cos 60, -10 sin 60, 0).
    EXPECT_LT(glm::distance(flat.Position + flat.Mesh.Vertices[0], {-5, -8.66f, 0}), 0.001);
    EXPECT_NEAR(flat.Mesh.BoundsMax.x, 5, 0.001);
    EXPECT_THAT(ReadFile(TempPath() / "DK.obj"), EndsWith("f 1//1 2//2 3//3\n"));

    const auto mesh = std::make_shared<Mesh>(flat.Mesh);
    denmark.Object.MeshCollider.emplace();
    GlobeMeshApplier{database, {mesh}, ReadFile(TempPath() / "places.txt") + "Atlantis 1 2 3"}.ApplyMeshes();
    EXPECT_LT(glm::distance(denmark.Object.Position, {0, -10, 0}), 0.001);
    EXPECT_EQ(denmark.Object.SharedMesh, mesh);
    EXPECT_EQ(*denmark.Object.MeshCollider, mesh);
    EXPECT_TRUE(Log().Contains("EE does not have corresponding mesh"));
}

TEST_F(AuthoringTest, PositionsMayHaveLongNamesAndBadNumbers)
{
    const glm::vec3 fallback(0, 0, -1);
    // The last three words are the numbers and the rest is the name. Blank lines are dropped, and
    // one bad number replaces the whole position.
    EXPECT_THAT(GlobeMeshApplier::ReadPositions("Bosnia and Herzegovina 1.5 2 -3\n \n\nChad 1 x 3\n7"),
                ElementsAre(FieldsAre("Bosnia and Herzegovina", glm::vec3(1.5, 2, -3)), FieldsAre("Chad", fallback),
                            FieldsAre("", fallback)));
}

TEST_F(AuthoringTest, ColoursComeFromSourceMeshesByTrimmedName)
{
    // The first colour counts, scaled from bytes: 51 / 255 = 0.2.
    const auto mesh = std::make_shared<Mesh>(Mesh{.Colors32 = {{255, 51, 0, 255}, {0, 0, 0, 0}}});
    CountryObject known{.Name = "D001K001", .SharedMesh = mesh}, unknown{.Name = "XX001", .SharedMesh = mesh};
    const CountryColor first(unknown), second(known);
    MapColorExporter{database, {&first, &second}}.ExportAllColors();
    EXPECT_EQ(denmark.Color.InactiveColor, glm::vec4(1, 0.2f, 0, 1));
    EXPECT_TRUE(Log().Contains("color was not assigned from XX001"));
}

} // namespace
} // namespace orbisk::test
