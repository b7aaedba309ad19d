/*
 * Joins the built-in list and the downloadable one under one state.
 */
#include "data/catalogue/games/games_state.h"

#include "data/catalogue/games/games_offline.h"

namespace orbisk::qel3 {

GamesState::GamesState() : CachedListState(Make<GamesOffline>(), Make<Games>()) {}

} // namespace orbisk::qel3
