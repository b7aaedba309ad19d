#include "geo_game/globe/view/globe_layer.h"

#include <QSGMaterial>

#include <cstring>

namespace orbisk {
namespace {

QSGGeometry::Attribute Floats(int location, int count)
{
    return QSGGeometry::Attribute::create(location, count, QSGGeometry::FloatType);
}

QSGGeometry::Attribute Color(int location)
{
    return QSGGeometry::Attribute::create(location, 4, QSGGeometry::UnsignedByteType);
}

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
        setFlag(Blending, program != GlobeProgram::Backdrop);
    }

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
        GlobeUniforms uniforms = static_cast<GlobeMaterial*>(material)->uniforms;
        uniforms.sun.w = state.opacity();
        char* block = state.uniformData()->data();
        std::memcpy(block, state.combinedMatrix().constData(), sizeof(glm::mat4));
        std::memcpy(block + sizeof(glm::mat4), &uniforms, sizeof uniforms);
        return true;
    }
};

QSGMaterialShader* GlobeMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new GlobeShader(m_program.name);
}

} // namespace

GlobeLayer::GlobeLayer(QSGNode& parent, GlobeProgram program)
{
    setGeometry(new QSGGeometry(ProgramOf(program).attributeSet, 0, 0, QSGGeometry::UnsignedIntType));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    setMaterial(new GlobeMaterial(program));
    setFlags(OwnsGeometry | OwnsMaterial);
    parent.appendChildNode(this);
}

void GlobeLayer::SetUniforms(const GlobeUniforms& uniforms)
{
    static_cast<GlobeMaterial*>(material())->uniforms = uniforms;
    markDirty(DirtyMaterial);
}

void GlobeLayer::Upload(const void* vertices, std::size_t count, const std::vector<std::uint32_t>& indices)
{
    QSGGeometry& target = *geometry();
    target.allocate(static_cast<int>(count), static_cast<int>(indices.size()));
    if (count > 0) {
        std::memcpy(target.vertexData(), vertices, count * target.sizeOfVertex());
        std::ranges::copy(indices, target.indexDataAsUInt());
    }
    markDirty(DirtyGeometry);
}

} // namespace orbisk
