/*
 * Builds the settings of a round from its mode and continent. The quiz settings are the base, with
 * the view and limit of the continent; training and book rounds start from them and replace the
 * numbers, while exploring sets only mode and continent.
 */
#include "geo_game/round/continent_settings.h"

#include "geo_game/globe/motion/continent_view.h"

namespace orbisk {

bool ContinentSettings::HasQuiz(ContinentType continent)
{
    switch (continent) {
    case ContinentType::Africa:
    case ContinentType::Europe:
    case ContinentType::Asia:
    case ContinentType::NorthAmerica:
    case ContinentType::SouthAmerica:
    case ContinentType::Australia:
    case ContinentType::AllWorld:
        return true;
    // `None` and `Antarctica` end here, as does a combination of continents.
    default:
        return false;
    }
}

GameSettings ContinentSettings::ForQuiz(GameMode gameMode, ContinentType continent)
{
    const ContinentView view = ContinentView::Of(continent);
    // Europe gets 10 questions and the whole world 20, with 15 seconds each.
    return {.GameMode = gameMode,
            .Continent = continent,
            .CountryLimit = continent == ContinentType::AllWorld ? AllWorldQuestions : ContinentQuestions,
            .TimeLimit = SecondsPerQuestion,
            .DefaultContinentGlobeState = view.State,
            .GlobeLimit = view.Limit};
}

GameSettings ContinentSettings::ForTraining(ContinentType continent)
{
    GameSettings settings = ForQuiz(GameMode::Training, continent);
    // Only the two numbers are zeroed; the continent's view and globe limit stay.
    settings.CountryLimit = 0;
    settings.TimeLimit = 0;
    return settings;
}

GameSettings ContinentSettings::ForExploration()
{
    return {.GameMode = GameMode::Exploration, .Continent = ContinentType::AllWorld};
}

GameSettings ContinentSettings::ForBook(ContinentType continent)
{
    // Checked first, so no view is looked up for a continent without a quiz.
    if (!HasQuiz(continent))
        return {.GameMode = GameMode::None, .Continent = ContinentType::None};
    GameSettings settings = ForQuiz(GameMode::Country, continent);
    // Replaces the continent's 10 questions with 20.
    settings.CountryLimit = BookQuestions;
    settings.TimeLimit = SecondsPerQuestion;
    return settings;
}

} // namespace orbisk
