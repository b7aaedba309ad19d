/*
 * Computes a mesh's bounding box and turns its geometry into OBJ text; the colours are not
 * exported.
 */
#include "geo_game/globe/authoring/mesh.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace orbisk {

void Mesh::RecalculateBounds()
{
    // Starting at a vertex keeps the origin out: x values 2 and 5 give 2..5, not 0..5.
    BoundsMin = BoundsMax = Vertices.empty() ? glm::vec3() : Vertices.front();
    for (const glm::vec3& vertex : Vertices) {
        BoundsMin = glm::min(BoundsMin, vertex);
        BoundsMax = glm::max(BoundsMax, vertex);
    }
}

std::string Mesh::ToObjText() const
{
    std::string text = fmt::format("o {}\n", Name);
    for (const glm::vec3& vertex : Vertices)
        text += fmt::format("v {} {} {}\n", vertex.x, vertex.y, vertex.z);
    for (const glm::vec3& normal : Normals)
        text += fmt::format("vn {} {} {}\n", normal.x, normal.y, normal.z);
    // OBJ counts from 1, so 0, 1, 2 becomes "f 1//1 2//2 3//3". Normals must parallel the
    // vertices.
    for (std::size_t i = 0; i + 2 < Triangles.size(); i += 3)
        text +=
            fmt::format("f {0}//{0} {1}//{1} {2}//{2}\n", Triangles[i] + 1, Triangles[i + 1] + 1, Triangles[i + 2] + 1);
    return text;
}

} // namespace orbisk
