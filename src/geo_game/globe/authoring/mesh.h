#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace orbisk {

/// One country's mesh, as the authoring tools pass it on.
struct Mesh {
    std::string Name;
    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec3> Normals;
    std::vector<glm::u8vec4> Colors32;
    /// Three indices of vertices for each.
    std::vector<unsigned> Triangles;
    glm::vec3 BoundsMin{};
    glm::vec3 BoundsMax{};

    void RecalculateBounds();
    /// The mesh as a Wavefront OBJ file.
    std::string ToObjText() const;
};

} // namespace orbisk
