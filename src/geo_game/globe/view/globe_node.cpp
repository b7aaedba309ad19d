/*
 * Turns a picture into vertex batches and uniforms, rebuilding only what differs from the last
 * one. `Show` works out which level and cap of the globe the view needs, and rebuilds the land
 * when its paint changed or the held coverage no longer serves. The emphases follow the land,
 * because they pick their patches from the same coverage. Backdrop, dots and uniforms are
 * refreshed on every call.
 */
#include "geo_game/globe/view/globe_node.h"

#include "geo_game/globe/view/globe_batches.h"
#include "geo_game/globe/view/globe_dots.h"

#include <glm/geometric.hpp>

namespace orbisk {
namespace {

/// How far a border may stray, in reference units.
constexpr float BORDER_ERROR = 0.7f;
/// The batches reach this much further than the view, as a share of it.
constexpr float COVERAGE_MARGIN = 0.15f;
constexpr float SHADOW_OFFSET = 12;
/// An outlined country is filled with its outline's colour, mixed with this much white.
constexpr float OUTLINED_PALENESS = 0.55f;

float AngleBetween(glm::vec3 a, glm::vec3 b)
{
    // Both must have unit length. Rounding can lift the dot product of equal directions above 1,
    // where `acos` gives NaN, and then `Touches` would drop a patch in view.
    return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
}

/// The coarsest that is fine enough, told by the tolerances alone, so that only the level drawn is read.
const DetailLevel& LevelFor(const WorldData& world, const GlobeProjection& projection)
{
    // Starts at the coarsest. A tolerance of 0.002 at a radius of 300 strays 0.6 and passes; at
    // 400 it strays 0.8, so a finer level is tried.
    for (std::size_t index = world.levels.size() - 1; index > 0; --index) {
        if (world.levels.Tolerance(index) * projection.RadiusInPixels() <= BORDER_ERROR)
            return world.levels[index];
    }
    return world.levels.front();
}

GlobeUniforms UniformsOf(const GlobePicture& picture, float pixelSize)
{
    const auto& [projection, backdrop, shapes, emphases, markers] = picture;
    // The world's x points left and its y up; Qt's point right and down.
    const glm::mat3 toQt(-1, 0, 0, 0, -1, 0, 0, 0, 1);
    return {.toView = toQt * projection.Rotation,
            .disc = {projection.Camera.MiddleFromTop(), projection.RadiusInPixels(), pixelSize},
            .skyTop = backdrop.skyTop,
            .skyBottom = backdrop.skyBottom,
            .shallowSea = backdrop.shallowSea,
            .deepSea = backdrop.deepSea,
            .atmosphere = backdrop.atmosphere,
            .sun = {glm::normalize(glm::vec3(-0.33f, -0.4f, 0.85f)), 1}};
}

LandPatch Moved(LandPatch patch, float scale, glm::vec3 shift)
{
    // Only the vertices move. `center` and `radius` still describe the patch at rest, so `Touches`
    // is asked before moving.
    for (glm::vec3& place : patch.vertices)
        place = place * scale + shift;
    return patch;
}

} // namespace

bool GlobeNode::Coverage::Serves(const Coverage& needed) const
{
    // The needed cap must lie wholly within the held one. A needed angle of 0.4 is held as 0.46,
    // so the centre may drift by 0.06 before a rebuild. The last test ends the reuse when zooming
    // in brings the needed angle under 0.23.
    return level == needed.level && AngleBetween(center, needed.center) + needed.angle <= angle &&
           angle <= 2 * needed.angle;
}

bool GlobeNode::Coverage::Touches(const LandPatch& patch) const
{
    return AngleBetween(center, patch.center) <= angle + patch.radius;
}

void GlobeNode::Show(const WorldData& world, const GlobePicture& picture, float pixelSize)
{
    const GlobeProjection& projection = picture.projection;
    const Coverage needed{&LevelFor(world, projection), projection.FacingPlace(), projection.VisibleAngle()};
    const bool isLandStale = !m_shown || m_shown->shapes != picture.shapes || !m_coverage.Serves(needed);
    if (isLandStale) {
        m_coverage = needed;
        m_coverage.angle *= 1 + COVERAGE_MARGIN;
        BuildLand(picture);
    }
    // Without a last picture the land is stale, so an empty `m_shown` is not read here.
    if (isLandStale || m_shown->emphases != picture.emphases)
        BuildEmphases(picture);
    if (!m_shown || m_shown->backdrop != picture.backdrop) {
        Batch<LineVertex> grid;
        AddGrid(grid, picture.backdrop.grid);
        m_grid->SetBatch(grid);
    }
    m_backdrop->SetBatch(RectangleBatch(projection.Camera.ScreenSize));
    m_dots->SetBatch(DotsOf(picture));

    const GlobeUniforms uniforms = UniformsOf(picture, pixelSize);
    for (QSGNode* layer = firstChild(); layer; layer = layer->nextSibling())
        static_cast<GlobeLayer*>(layer)->SetUniforms(uniforms);
    m_shown = picture;
}

void GlobeNode::Empty()
{
    for (QSGNode* layer = firstChild(); layer; layer = layer->nextSibling())
        static_cast<GlobeLayer*>(layer)->Empty();
    // Otherwise an equal picture would find nothing stale and leave land and grid empty.
    m_shown.reset();
}

void GlobeNode::BuildLand(const GlobePicture& picture)
{
    Batch<LandVertex> land;
    Batch<LineVertex> borders;
    for (const LandPatch& patch : m_coverage.level->patches) {
        if (m_coverage.Touches(patch)) {
            AddLand(land, patch, picture.shapes[patch.shape].fill);
            AddBorders(borders, patch, picture.shapes[patch.shape].border);
        }
    }
    m_land->SetBatch(land);
    m_borders->SetBatch(borders);
}

void GlobeNode::BuildEmphases(const GlobePicture& picture)
{
    const GlobeProjection& projection = picture.projection;
    // In the view x points left and y up, so shadows fall right and down. A vector times a
    // rotation applies its inverse, which takes the direction into the globe's own axes; the
    // division turns screen lengths into globe radii.
    const glm::vec3 awayFromSun = glm::vec3(-0.6f, -0.8f, 0) * projection.Rotation / projection.RadiusInPixels();

    Batch<LandVertex> shadows, land;
    Batch<LineVertex> outlines, borders;
    for (const auto& [shape, outline, scale, shift, rise] : picture.emphases) {
        for (const LandPatch& resting : m_coverage.level->patches) {
            if (resting.shape != shape || !m_coverage.Touches(resting))
                continue;
            const LandPatch patch = Moved(resting, scale, shift);
            // A rise of 0.5 puts the shadow 6 units off with an alpha of 0.2.
            if (rise > 0)
                AddLand(shadows, Moved(patch, 1, awayFromSun * (SHADOW_OFFSET * rise)), {0, 0, 0, 0.4f * rise});
            AddOutline(outlines, patch, outline);
            AddLand(land, patch, glm::mix(outline.Color, glm::vec4(1), OUTLINED_PALENESS));
            AddBorders(borders, patch, {glm::vec4(1), 1.25f});
        }
    }
    m_shadows->SetBatch(shadows);
    m_outlines->SetBatch(outlines);
    m_outlinedLand->SetBatch(land);
    m_outlinedBorders->SetBatch(borders);
}

} // namespace orbisk
