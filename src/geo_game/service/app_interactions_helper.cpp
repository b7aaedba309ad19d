/*
 * Finds out which continent, if any, a book asked for in the start parameters, and starts that
 * round. The value goes from `GetContinent` through `ParseContinent`, and a missing or unusable
 * one ends as `ContinentType::None`, so callers have one case to test.
 */
#include "geo_game/service/app_interactions_helper.h"

#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "data/catalogue/apps/book_interactions_helper.h"
#include "geo_game/round/continent_settings.h"
#include "geo_game/round/game_controller.h"
#include "platform/text/enum_names.h"

namespace orbisk {

std::optional<std::string> GameToGameParameterEx::GetContinent(const qel3::GameToGameParameter& parameter)
{
    for (const auto& [key, value] : parameter.StartParameters())
        if (key == QUINDEL_ACTION_VALUE)
            return value;
    return std::nullopt;
}

ContinentType AppInteractionsHelper::ParseContinent(std::string_view value)
{
    const std::optional<ContinentType> continent = TryParseEnum<ContinentType>(value);
    // A book can only play a continent that has a quiz.
    if (!continent || !ContinentSettings::HasQuiz(*continent))
        return ContinentType::None;
    return *continent;
}

ContinentType AppInteractionsHelper::TryToGetContinentFromSessionData()
{
    // The value is a copy, so it outlives the temporary parameter object that it was read from.
    const std::optional<std::string> value =
        GameToGameParameterEx::GetContinent(qel3::GameToGameParameter::ReadFromStartParameters());
    return value ? ParseContinent(*value) : ContinentType::None;
}

bool AppInteractionsHelper::IsGuestFromBook()
{
    // A signed-in user is no guest even with a book's continent, and without a playable continent
    // nobody is one.
    return !qel3::BookInteractionsHelper::GetSessionData().IsLoggedIn() && BookContinent() != ContinentType::None;
}

void AppInteractionsHelper::PlayFromBook()
{
    GameController::StartGame(ContinentSettings::ForBook(BookContinent()));
}

} // namespace orbisk
