#pragma once

#include "geo_game/globe/countries/country_object.h"
#include "geo_game/globe/view/globe_layer.h"
#include "geo_game/globe/world/world_data.h"

// Turns shapes into the triangles of a layer. Lines are triangles too, because wide lines are not portable.

namespace orbisk {

void AddLand(Batch<LandVertex>& batch, const LandPatch& patch, glm::vec4 color);
/// For `GlobeProgram::Border`.
void AddBorders(Batch<LineVertex>& batch, const LandPatch& patch, const OutlineParameters& line);
/// Meridians and parallels, for `GlobeProgram::Border`.
void AddGrid(Batch<LineVertex>& batch, const OutlineParameters& line);
/// For `GlobeProgram::Outline`. The thickness counts outwards, since land is drawn over the inner half.
void AddOutline(Batch<LineVertex>& batch, const LandPatch& patch, const OutlineParameters& line);
void AddDot(Batch<DotVertex>& batch, glm::vec2 middle, float radius, glm::vec4 color);
Batch<glm::vec2> RectangleBatch(glm::vec2 size);

} // namespace orbisk
