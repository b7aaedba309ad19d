#pragma once

#include <memory>

namespace orbisk {

class GameDataManager;
class GeoEscapeMenuHost;

/// Joins the rounds with the game's own screens, where the build has them: it provides the flow that the screens
/// ask, and enters the screens in `GamePanels`. What it made lives as long as the result is held. Null, and nothing
/// done, in a build without those screens.
std::shared_ptr<void> ProvideFlowToPanels(GameDataManager* dataManager, GeoEscapeMenuHost& escapeMenuHost);
/// The second half, once the screens have been created.
void EnterScreens(const std::shared_ptr<void>& bridge);
/// When the scene goes: the screens ask nobody any more.
void WithdrawFlow(const std::shared_ptr<void>& bridge);

} // namespace orbisk
