#pragma once

#include "geo_game/globe/authoring/mesh.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

namespace orbisk {

class GlobeObject;

/// Authoring tool: a flat world map in the Van der Grinten projection, and the sphere to wrap it on. That sphere has
/// its poles on z.
struct OrbiskGlobe {
    std::vector<GlobeObject*> GlobeObjects;
    /// The width of the map's 360 degrees, in world units.
    float Width = 1;
    float Radius = 1;
    /// Radians added to every longitude, and to every latitude.
    float RotationX = 0;
    float RotationY = 0;
    std::filesystem::path MeshesFolderPath;
    std::string GlobeInfoFileName;

    /// Writes every mesh and the positions file. Does nothing outside `AuthoringMode`.
    void ExportAllMeshes() const;
};

/// One country of the flat map.
class GlobeObject {
public:
    struct Coordinates {
        float Latitude;
        float Longitude;
    };

    /// The object takes the name of its mesh.
    GlobeObject(const orbisk::OrbiskGlobe& globe, orbisk::Mesh flatMesh, glm::vec3 position,
                glm::quat rotation = {1, 0, 0, 0});

    const orbisk::OrbiskGlobe& OrbiskGlobe;
    orbisk::Mesh Mesh;
    glm::vec3 Position;
    glm::quat Rotation;

    /// Wraps the flat mesh on the sphere and moves the object to its middle. It always starts from the flat mesh.
    void UpdateMesh();
    /// Updates the mesh and writes it as "<name>.obj".
    void ExportMesh(const std::filesystem::path& directory);

    /// In radians, for a map that is 2 pi wide.
    Coordinates InverseVanDerGrintenProjection(glm::vec3 pos) const;
    glm::vec3 InversePosition() const;
    /// The object's line in the positions file.
    std::string GetCoordinateString() const;

private:
    glm::vec3 SpherePointOf(glm::vec3 flatVertex) const;

    std::vector<glm::vec3> m_originalVertices;
    glm::vec3 m_originalPosition;
};

} // namespace orbisk
