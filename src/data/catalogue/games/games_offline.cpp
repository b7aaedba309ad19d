/*
 * Fills the game list from JSON text built into the application. A full load rebuilds the list,
 * while a single-description load appends the matching entries to it.
 */
#include "data/catalogue/games/games_offline.h"

#include "data/catalogue/built_in_lists.h"

namespace orbisk::qel3 {

void GamesOffline::DoLoad()
{
    const unsigned generation = LoadGeneration();
    m_games.clear();
    AddBuiltIn(std::nullopt);
    // Only the load whose generation is still current marks the list ready; one that was overtaken
    // leaves the flag alone.
    if (generation == LoadGeneration())
        SetIsReady(true);
}

void GamesOffline::LoadSingleGameDescription(const GameDescriptionsSet& set)
{
    CheckDisposed();
    AddBuiltIn(set.Username());
}

void GamesOffline::AddBuiltIn(const std::optional<std::string>& technicalName)
{
    const Json envelopes = ParseJson(BuiltInGamesText());
    for (const Json& envelope : AsArray(envelopes)) {
        const auto game = Make<GameContainer>(envelope);
        if (!technicalName || game->Payload()->TechnicalName() == *technicalName) {
            m_games.push_back(game);
            OnLoadingProgressHandler(&envelope);
        }
    }
}

} // namespace orbisk::qel3
