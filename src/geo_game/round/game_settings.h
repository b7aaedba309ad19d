#pragma once

#include "geo_game/globe/motion/globe_state_limit.h"
#include "geo_game/round/continent_type.h"

namespace orbisk {

/// The last three are the timed quizzes. The names are keys of texts.
enum class GameMode { None, Training, Exploration, Country, Capital, Flag };
ORBISK_ENUM_NAMES(GameMode, None, Training, Exploration, Country, Capital, Flag);

/// The settings of one game. A continent's button owns its settings and shares them with the game that it starts.
struct GameSettings {
    orbisk::GameMode GameMode = orbisk::GameMode::None;
    ContinentType Continent = ContinentType::AllWorld;
    /// The number of questions; 0 in the modes that ask none.
    int CountryLimit = 0;
    /// Seconds for one answer.
    float TimeLimit = 0;
    GlobeState DefaultContinentGlobeState;
    GlobeStateLimit GlobeLimit;
};

} // namespace orbisk
