#include "geo_game/round/scene/panels_bridge.h"

// A build without the game's own screens: the scene's panels enter themselves.
namespace orbisk {

std::shared_ptr<void> ProvideFlowToPanels(GameDataManager*, GeoEscapeMenuHost&)
{
    return nullptr;
}

void EnterScreens(const std::shared_ptr<void>&) {}

void WithdrawFlow(const std::shared_ptr<void>&) {}

} // namespace orbisk
