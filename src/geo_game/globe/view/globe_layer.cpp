/*
 * Hands a layer's triangles to Qt's scene graph as a row of small geometry nodes. `Upload` cuts
 * the triangles into pieces, `Piece` makes the nodes when they are first needed, and pieces whose
 * content is unchanged keep their buffers. `SetUniforms` reaches the existing pieces and is
 * remembered for later ones, so it may come before or after `Upload`. Each piece has its own
 * material, while the vertex layout and the material type are shared by all layers of the same
 * program.
 */
#include "geo_game/globe/view/globe_layer.h"

#include <QSGMaterial>

#include <algorithm>
#include <cstring>
#include <span>

namespace orbisk {
namespace {

/// Small enough that no reused vertex buffer of Qt's renderer grows much for the globe's sake, large enough that a
/// whole world takes a few hundred draw calls.
constexpr std::size_t PIECE_BYTES = 32 * 1024;
// So that a piece's indices take two bytes each, half the buffer that four would.
static_assert(PIECE_BYTES / sizeof(glm::vec2) <= 1 << 16);

QSGGeometry::Attribute Floats(int location, int count)
{
    return QSGGeometry::Attribute::create(location, count, QSGGeometry::FloatType);
}

QSGGeometry::Attribute Color(int location)
{
    return QSGGeometry::Attribute::create(location, 4, QSGGeometry::UnsignedByteType);
}

// `attributeSet` points into `attributes`, so `attributes` must be declared first, and a `Program`
// must not be copied: the copy would still point into the first one's list.
struct Program {
    Program(const char* shaderName, int stride, std::vector<QSGGeometry::Attribute> layout)
        : name(shaderName),
          attributes(std::move(layout)),
          attributeSet{static_cast<int>(attributes.size()), stride, attributes.data()}
    {}

    const char* name;
    std::vector<QSGGeometry::Attribute> attributes;
    QSGGeometry::AttributeSet attributeSet;
    /// Qt tells shaders apart by its address.
    mutable QSGMaterialType type;
};

const Program& ProgramOf(GlobeProgram program)
{
    static const std::vector line{Floats(0, 3), Floats(1, 3), Floats(2, 3), Floats(3, 1), Color(4)};
    // The enum value is the index, so the entries must stand in the order of `GlobeProgram`. Being
    // static, they keep their addresses, on which the material types depend. Locations, counts and
    // strides must match the vertex structs and the shaders' inputs.
    static const Program programs[] = {
        {"backdrop", sizeof(glm::vec2), {Floats(0, 2)}},
        {"land", sizeof(LandVertex), {Floats(0, 3), Color(1)}},
        {"border", sizeof(LineVertex), line},
        {"outline", sizeof(LineVertex), line},
        {"dot", sizeof(DotVertex), {Floats(0, 3), Floats(1, 2), Color(2)}},
    };
    return programs[static_cast<int>(program)];
}

class GlobeMaterial final : public QSGMaterial {
public:
    explicit GlobeMaterial(GlobeProgram program) : m_program(ProgramOf(program))
    {
        // The vertices are no screen points, so Qt must not merge or transform them.
        setFlag(RequiresFullMatrix | NoBatching);
        // Only the backdrop is drawn as opaque; the others may have see-through colours or edges.
        setFlag(Blending, program != GlobeProgram::Backdrop);
    }

    // All materials of one program return the same address, so Qt can use one shader for them.
    QSGMaterialType* type() const override { return &m_program.type; }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    GlobeUniforms uniforms{};

private:
    const Program& m_program;
};

class GlobeShader final : public QSGMaterialShader {
public:
    explicit GlobeShader(const char* name)
    {
        const QString path = QStringLiteral(":/geo_game/globe/view/shaders/") + name;
        setShaderFileName(VertexStage, path + ".vert.qsb");
        setShaderFileName(FragmentStage, path + ".frag.qsb");
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override
    {
        // Works on a copy, because the node's opacity takes the place of `sun.w`. Whatever the
        // caller stored there does not reach the shader.
        GlobeUniforms uniforms = static_cast<GlobeMaterial*>(material)->uniforms;
        uniforms.sun.w = state.opacity();
        char* block = state.uniformData()->data();
        // The matrix fills the first 64 bytes and the uniforms follow at once. The uniform block
        // in the shaders must have this very layout.
        std::memcpy(block, state.combinedMatrix().constData(), sizeof(glm::mat4));
        std::memcpy(block + sizeof(glm::mat4), &uniforms, sizeof uniforms);
        // Tells Qt that the block has changed, as it is written anew on each call.
        return true;
    }
};

QSGMaterialShader* GlobeMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new GlobeShader(m_program.name);
}

} // namespace

GlobeLayer::GlobeLayer(QSGNode& parent, GlobeProgram program) : m_program(program)
{
    // A Qt node belongs to its parent by default and is deleted with it, so a layer is to be
    // created with `new`.
    parent.appendChildNode(this);
}

std::size_t GlobeLayer::VertexSize() const
{
    return static_cast<std::size_t>(ProgramOf(m_program).attributeSet.stride);
}

QSGGeometryNode& GlobeLayer::Piece(std::size_t number)
{
    // Makes the missing pieces up to this number. They are appended in order, which is also the
    // order in which the triangles were given.
    while (m_pieces.size() <= number) {
        auto* piece = new QSGGeometryNode;
        piece->setGeometry(new QSGGeometry(ProgramOf(m_program).attributeSet, 0, 0, QSGGeometry::UnsignedShortType));
        piece->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        auto* material = new GlobeMaterial(m_program);
        // A piece made after `SetUniforms` would otherwise start with zeros.
        material->uniforms = m_uniforms;
        piece->setMaterial(material);
        // The node deletes its geometry and material along with itself.
        piece->setFlags(OwnsGeometry | OwnsMaterial);
        appendChildNode(piece);
        m_pieces.push_back(piece);
    }
    return *m_pieces[number];
}

void GlobeLayer::SetUniforms(const GlobeUniforms& uniforms)
{
    // Kept for the pieces that `Piece` has yet to make.
    m_uniforms = uniforms;
    for (QSGGeometryNode* piece : m_pieces) {
        static_cast<GlobeMaterial*>(piece->material())->uniforms = uniforms;
        piece->markDirty(DirtyMaterial);
    }
}

void GlobeLayer::Upload(const void* vertices, std::size_t count, const std::vector<std::uint32_t>& indices)
{
    const std::size_t vertexSize = VertexSize();
    // At least 3, so that a triangle fits however large a vertex is. Backdrop vertices of 8 bytes
    // give 4096 to a piece.
    const std::size_t mostVertices = std::max<std::size_t>(PIECE_BYTES / vertexSize, 3);
    const auto* source = static_cast<const std::byte*>(vertices);

    // Each piece takes whole triangles, with its own copies of their vertices.
    constexpr std::uint32_t UNUSED = ~0U;
    // Maps a vertex of the source to its number in the current piece, and `taken` maps back. If
    // the first triangle uses 70, 12 and 5, they become 0, 1 and 2. Every index must be below
    // `count`.
    std::vector<std::uint32_t> numberInPiece(count, UNUSED);
    std::vector<std::uint32_t> taken;
    std::vector<std::uint16_t> pieceIndices;
    std::vector<std::byte> pieceVertices;
    std::size_t pieceCount = 0;
    // Writes the collected triangles into the next piece and starts afresh. It resets only the
    // entries in use, which is cheaper than clearing the whole table for each piece.
    const auto fill = [&] {
        pieceVertices.resize(taken.size() * vertexSize);
        for (std::size_t at = 0; at < taken.size(); ++at) {
            std::memcpy(pieceVertices.data() + at * vertexSize, source + taken[at] * vertexSize, vertexSize);
            numberInPiece[taken[at]] = UNUSED;
        }
        QSGGeometry& target = *Piece(pieceCount++).geometry();
        // The counts are compared first, because the content checks read that many entries from
        // the target. A piece that stays the same is not marked dirty, so Qt has no reason to
        // upload it again.
        const bool isSame =
            target.vertexCount() == static_cast<int>(taken.size()) &&
            target.indexCount() == static_cast<int>(pieceIndices.size()) &&
            (pieceVertices.empty() ||
             std::memcmp(target.vertexData(), pieceVertices.data(), pieceVertices.size()) == 0) &&
            std::ranges::equal(pieceIndices, std::span(target.indexDataAsUShort(), pieceIndices.size()));
        if (!isSame) {
            // `allocate` does not keep the old content, so both lists are written in full.
            target.allocate(static_cast<int>(taken.size()), static_cast<int>(pieceIndices.size()));
            std::ranges::copy(pieceVertices, static_cast<std::byte*>(target.vertexData()));
            std::ranges::copy(pieceIndices, target.indexDataAsUShort());
            m_pieces[pieceCount - 1]->markDirty(DirtyGeometry);
        }
        taken.clear();
        pieceIndices.clear();
    };
    // One or two indices left over at the end make no triangle and are ignored.
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        // Counts all three corners as new, even if the piece already has some of them. It may
        // close a little early, but no triangle is split between pieces.
        if (taken.size() + 3 > mostVertices)
            fill();
        for (std::size_t at = corner; at < corner + 3; ++at) {
            std::uint32_t& number = numberInPiece[indices[at]];
            if (number == UNUSED) {
                number = static_cast<std::uint32_t>(taken.size());
                taken.push_back(indices[at]);
            }
            pieceIndices.push_back(static_cast<std::uint16_t>(number));
        }
    }
    // An upload without triangles still goes through one piece, which is then empty.
    if (!taken.empty() || pieceCount == 0)
        fill();
    // Pieces left from a larger upload are filled with nothing, as `taken` is empty by now.
    // Otherwise their old triangles would stay on the screen. The nodes remain for later uploads.
    while (pieceCount < m_pieces.size())
        fill();
}

} // namespace orbisk
