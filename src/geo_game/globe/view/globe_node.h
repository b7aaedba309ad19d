#pragma once

#include "geo_game/globe/view/globe_layer.h"
#include "geo_game/globe/view/globe_picture.h"
#include "geo_game/globe/world/world_data.h"

namespace orbisk {

/// Draws a picture of the globe in a handful of calls. Render thread only.
///
/// All land is one batch and all borders another. They hold what is in view and a margin around it, at the detail that
/// the zoom needs, so most frames of a drag change nothing but uniforms.
class GlobeNode final : public QSGNode {
public:
    /// `pixelSize` is that of a device pixel, in reference units.
    void Show(const WorldData& world, const GlobePicture& picture, float pixelSize);
    /// Lets go of every vertex; the next `Show` builds all again.
    void Empty();

private:
    /// The part of the world that the batches hold.
    struct Coverage {
        const DetailLevel* level = nullptr;
        glm::vec3 center{};
        float angle = 0;

        bool Serves(const Coverage& needed) const;
        bool Touches(const LandPatch& patch) const;
    };

    void BuildLand(const GlobePicture& picture);
    void BuildEmphases(const GlobePicture& picture);

    GlobeLayer* m_backdrop = new GlobeLayer(*this, GlobeProgram::Backdrop);
    GlobeLayer* m_grid = new GlobeLayer(*this, GlobeProgram::Border);
    GlobeLayer* m_land = new GlobeLayer(*this, GlobeProgram::Land);
    GlobeLayer* m_borders = new GlobeLayer(*this, GlobeProgram::Border);
    GlobeLayer* m_shadows = new GlobeLayer(*this, GlobeProgram::Land);
    GlobeLayer* m_outlines = new GlobeLayer(*this, GlobeProgram::Outline);
    GlobeLayer* m_outlinedLand = new GlobeLayer(*this, GlobeProgram::Land);
    GlobeLayer* m_outlinedBorders = new GlobeLayer(*this, GlobeProgram::Border);
    GlobeLayer* m_dots = new GlobeLayer(*this, GlobeProgram::Dot);

    Coverage m_coverage;
    std::optional<GlobePicture> m_shown;
};

} // namespace orbisk
