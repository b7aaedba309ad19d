#pragma once

#include <QSGGeometryNode>

#include <array>
#include <glm/mat4x4.hpp>
#include <vector>

namespace orbisk {

/// The uniform block of every shader in shaders/, after Qt's matrix.
struct GlobeUniforms {
    glm::mat4 toView;
    glm::vec4 disc;
    glm::vec4 skyTop;
    glm::vec4 skyBottom;
    glm::vec4 shallowSea;
    glm::vec4 deepSea;
    glm::vec4 atmosphere;
    glm::vec4 sun;
};

/// Straight red, green, blue and alpha, as a vertex carries them.
using PackedColor = std::array<std::uint8_t, 4>;

struct LandVertex {
    glm::vec3 place;
    PackedColor color;
};

struct LineVertex {
    glm::vec3 place;
    glm::vec3 before;
    glm::vec3 after;
    float halfWidth;
    PackedColor color;
};

struct DotVertex {
    glm::vec3 circle;
    glm::vec2 corner;
    PackedColor color;
};

template <class Vertex>
struct Batch {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
};

/// Each is a pair of shaders. The backdrop's vertices are `glm::vec2`; borders and outlines take `LineVertex`.
enum class GlobeProgram { Backdrop, Land, Border, Outline, Dot };

/// One draw call of the globe. Render thread only.
class GlobeLayer final : public QSGGeometryNode {
public:
    /// Appends itself to `parent`, which then owns it.
    GlobeLayer(QSGNode& parent, GlobeProgram program);

    void SetUniforms(const GlobeUniforms& uniforms);

    template <class Vertex>
    void SetBatch(const Batch<Vertex>& batch)
    {
        Q_ASSERT(geometry()->sizeOfVertex() == sizeof(Vertex));
        Upload(batch.vertices.data(), batch.vertices.size(), batch.indices);
    }

private:
    void Upload(const void* vertices, std::size_t count, const std::vector<std::uint32_t>& indices);
};

} // namespace orbisk
