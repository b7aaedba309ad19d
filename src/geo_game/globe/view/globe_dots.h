#pragma once

#include "geo_game/globe/view/globe_layer.h"
#include "geo_game/globe/view/globe_picture.h"

namespace orbisk {

/// The stars beside the globe and the picture's markers on it, in Qt's coordinates.
Batch<DotVertex> DotsOf(const GlobePicture& picture);

} // namespace orbisk
