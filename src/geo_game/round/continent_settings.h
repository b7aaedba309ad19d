#pragma once

#include "geo_game/round/game_settings.h"

namespace orbisk {

/// The authored settings of the continents' buttons, and of the round that a book starts.
struct ContinentSettings {
    static constexpr int ContinentQuestions = 10;
    static constexpr int AllWorldQuestions = 20;
    static constexpr int BookQuestions = 20;
    static constexpr float SecondsPerQuestion = 15;

    /// The six continents and the whole world.
    static bool HasQuiz(ContinentType continent);
    /// A quiz on the continent, with its view and its limit.
    static GameSettings ForQuiz(GameMode gameMode, ContinentType continent);
    static GameSettings ForTraining(ContinentType continent);
    static GameSettings ForExploration();
    /// A `Country` quiz of 20 questions of 15 s; mode None for a continent without a quiz, which starts nothing.
    static GameSettings ForBook(ContinentType continent);
};

} // namespace orbisk
