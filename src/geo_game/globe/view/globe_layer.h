#pragma once

#include <QSGGeometryNode>
#include <QSGNode>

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

/// One kind of the globe's drawing, in pieces of a few kilobytes each. Render thread only.
///
/// Qt's renderer keeps the vertex buffers of its batches for reuse, each as large as the largest geometry it ever held,
/// and hands them to other batches of the scene when it rebuilds them. Were a layer of the whole world one geometry,
/// each such buffer would in time grow to its size. Pieces stay, emptied, when there is less to draw, so that the node
/// tree only changes when more are needed than ever before.
class GlobeLayer final : public QSGNode {
public:
    /// Appends itself to `parent`, which then owns it.
    GlobeLayer(QSGNode& parent, GlobeProgram program);

    void SetUniforms(const GlobeUniforms& uniforms);

    template <class Vertex>
    void SetBatch(const Batch<Vertex>& batch)
    {
        Q_ASSERT(VertexSize() == sizeof(Vertex));
        Upload(batch.vertices.data(), batch.vertices.size(), batch.indices);
    }

    /// Keeps its pieces, with nothing in them.
    void Empty() { Upload(nullptr, 0, {}); }

private:
    std::size_t VertexSize() const;
    void Upload(const void* vertices, std::size_t count, const std::vector<std::uint32_t>& indices);
    QSGGeometryNode& Piece(std::size_t number);

    GlobeProgram m_program;
    GlobeUniforms m_uniforms{};
    std::vector<QSGGeometryNode*> m_pieces;
};

} // namespace orbisk
