/*
 * Bends flat country meshes from a van der Grinten map onto a globe and exports them with a list
 * of their positions. A vertex is placed on the map, projected back to latitude and longitude, put
 * on the sphere, and finally stored relative to its object's new centre. `UpdateMesh` has to run
 * before the coordinates are taken, because it computes that centre.
 */
#include "geo_game/globe/authoring/orbisk_globe.h"

#include "geo_game/globe/countries/country.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"
#include "platform/text/number_text.h"

#include <algorithm>
#include <numbers>

namespace orbisk {
namespace {

using std::numbers::pi;

// Both take map coordinates in -1..1. They lose too many digits near the axes for single precision.

double LatitudeAt(double x, double y)
{
    // At the map's centre the formula below would divide 0 by 0; elsewhere on this line the
    // latitude is 0 too.
    if (y == 0)
        return 0;
    const double squares = x * x + y * y;
    const double c1 = -std::abs(y) * (1 + squares);
    const double c2 = c1 - 2 * y * y + x * x;
    const double c3 = -2 * c1 + 1 + 2 * y * y + squares * squares;
    const double d = y * y / c3 + (2 * std::pow(c2 / c3, 3) - 9 * c1 * c2 / (c3 * c3)) / 27;
    const double a1 = (c1 - c2 * c2 / (3 * c3)) / c3;
    const double m1 = 2 * std::sqrt(-a1 / 3);
    // Rounding can push the ratio just past -1 or 1, where `acos` gives NaN.
    const double theta = std::acos(std::clamp(3 * d / (a1 * m1), -1.0, 1.0)) / 3;
    // The terms above depend on the size of y alone, so its sign is put back here.
    return std::copysign(pi, y) * (-m1 * std::cos(theta + pi / 3) - c2 / (3 * c3));
}

double LongitudeAt(double x, double y)
{
    // Avoids dividing by 2x. For comparison, x = 1 and y = 0 give pi * (1 - 1 + 2) / 2 = pi, the
    // map's edge.
    if (x == 0)
        return 0;
    const double squares = x * x + y * y;
    return pi * (squares - 1 + std::sqrt(1 + 2 * (x * x - y * y) + squares * squares)) / (2 * x);
}

} // namespace

void OrbiskGlobe::ExportAllMeshes() const
{
    if (!Runtime::Find<AuthoringMode>())
        return;

    std::string positions;
    for (GlobeObject* object : GlobeObjects) {
        // Must precede the coordinate string, which uses the position computed during the export.
        object->ExportMesh(MeshesFolderPath);
        positions += object->GetCoordinateString();
    }
    WriteFileAtomically(MeshesFolderPath / GlobeInfoFileName, positions);
}

// The original vertices are copied from the member `Mesh`, as the parameter is already moved from;
// this relies on `Mesh` being declared before them.
GlobeObject::GlobeObject(const orbisk::OrbiskGlobe& globe, orbisk::Mesh flatMesh, glm::vec3 position,
                         glm::quat rotation)
    : OrbiskGlobe(globe),
      Mesh(std::move(flatMesh)),
      Position(position),
      Rotation(rotation),
      m_originalVertices(Mesh.Vertices),
      m_originalPosition(position)
{}

glm::vec3 GlobeObject::SpherePointOf(glm::vec3 flatVertex) const
{
    constexpr float PI = std::numbers::pi_v<float>;
    // Scales the map's width to 2 pi: with a width of 100, x = 50 becomes pi.
    const glm::vec3 onMap = (m_originalPosition + Rotation * flatVertex) * (2 * PI / OrbiskGlobe.Width);
    const auto [latitude, longitude] = InverseVanDerGrintenProjection(onMap);
    // Turns latitude into an angle from the z axis: 0 gives pi/2 and z = 0, while pi/2 gives pi
    // and z = -Radius.
    const float a = latitude + PI / 2;
    const float b = longitude + PI;
    return OrbiskGlobe.Radius * glm::vec3(std::sin(a) * std::cos(b), std::sin(a) * std::sin(b), std::cos(a));
}

void GlobeObject::UpdateMesh()
{
    // An empty sum has no direction to normalize.
    if (m_originalVertices.empty())
        return;

    glm::vec3 sum{};
    Mesh.Vertices.clear();
    // Starts from the original vertices, so repeated calls do not bend the mesh twice.
    for (const glm::vec3& vertex : m_originalVertices)
        sum += Mesh.Vertices.emplace_back(SpherePointOf(vertex));
    // The direction of the sum is that of the average, so the centre lies on the sphere's surface.
    Position = OrbiskGlobe.Radius * glm::normalize(sum);

    Mesh.Normals.clear();
    for (glm::vec3& vertex : Mesh.Vertices) {
        // Needs the final centre, hence the second loop. Undoing the rotation lets the object's
        // own rotation and position bring the vertex back to its place.
        vertex = glm::inverse(Rotation) * (vertex - Position);
        // Normals point away from the object's centre; a vertex exactly there keeps a zero normal
        // instead of NaN.
        Mesh.Normals.push_back(glm::length(vertex) > 0 ? glm::normalize(vertex) : vertex);
    }
    Mesh.RecalculateBounds();
}

void GlobeObject::ExportMesh(const std::filesystem::path& directory)
{
    UpdateMesh();
    WriteFileAtomically(directory / (SafeFileName(Mesh.Name) + ".obj"), Mesh.ToObjText());
}

GlobeObject::Coordinates GlobeObject::InverseVanDerGrintenProjection(glm::vec3 pos) const
{
    // Undoes the factor pi from `SpherePointOf`, giving the -1..1 range that the formulas expect.
    const double x = pos.x / pi;
    const double y = pos.y / pi;
    const Coordinates result{static_cast<float>(LatitudeAt(x, y)) + OrbiskGlobe.RotationY,
                             static_cast<float>(LongitudeAt(x, y)) + OrbiskGlobe.RotationX};
    if (!std::isfinite(result.Latitude) || !std::isfinite(result.Longitude))
        LogInfo("3");
    return result;
}

glm::vec3 GlobeObject::InversePosition() const
{
    return glm::inverse(Rotation) * Position;
}

// Gives a line in the "name x y z" form that `GlobeMeshApplier::ReadPositions` takes apart.
std::string GlobeObject::GetCoordinateString() const
{
    const glm::vec3 position = InversePosition();
    return fmt::format("{0} {1} {2} {3}\n", Mesh.Name, NumberText(position.x), NumberText(position.y),
                       NumberText(position.z));
}

} // namespace orbisk
