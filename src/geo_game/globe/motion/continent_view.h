#pragma once

#include "geo_game/globe/motion/globe_state_limit.h"
#include "geo_game/round/continent_type.h"

namespace orbisk {

/// Where a game on a continent begins, and how far the player may stray. Every country of the continent can be
/// brought to the middle of the screen within the limit.
struct ContinentView {
    GlobeState State;
    GlobeStateLimit Limit;

    /// The whole globe for `AllWorld`, and for what has no game of its own.
    static ContinentView Of(ContinentType continent);
};

} // namespace orbisk
