/*
 * Defines which continents come before each continent, and finds the game flow for the panels,
 * falling back to the offline one when the runtime has none.
 */
#include "geo_game/panels/game_flow.h"

#include "geo_game/panels/offline_game_flow.h"
#include "platform/runtime/runtime.h"

namespace orbisk {

std::vector<ContinentType> IGameFlow::PreviousUnlockedContinents(ContinentType continent)
{
    switch (continent) {
    case ContinentType::Asia:
        return {ContinentType::Europe};
    case ContinentType::Australia:
        return {ContinentType::Asia};
    case ContinentType::NorthAmerica:
    case ContinentType::SouthAmerica:
        return {ContinentType::Australia};
    case ContinentType::Africa:
        return {ContinentType::NorthAmerica, ContinentType::SouthAmerica};
    default:
        // Europe lands here and waits for no other continent.
        return {};
    }
}

IGameFlow& GameFlow()
{
    if (auto flow = Runtime::Find<IGameFlow>())
        return *flow;
    return OfflineGameFlow::Install();
}

} // namespace orbisk
