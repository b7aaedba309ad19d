#pragma once

#include "geo_game/globe/view/globe_layer.h"
#include "geo_game/globe/view/globe_picture.h"

namespace orbisk {

struct WorldData;

/// The stars beside the globe and the markers on it, in Qt's coordinates.
Batch<DotVertex> DotsOf(const WorldData& world, const GlobePicture& picture);

} // namespace orbisk
