#pragma once

#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_debugger.h"
#include "geo_game/round/game_panels.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/scene/geo_escape_menu_host.h"
#include "geo_game/round/training_game_controller.h"
#include "geo_game/service/qel_first_login.h"
#include "geo_game/service/qel_player_loader.h"
#include "scene/objects/component.h"

namespace orbisk {

/// Puts the game's flow into the scene: the data manager, the three mode controllers, the debugger, the save loader
/// and the first-login sender, with the sounds, the focus, the map's clicks and the hub's events. Write it once, as
/// the first component of the game scene's root, so that it provides the flow before any screen asks for one:
///
///     Panel { objectName: "GeoGame"; GameRounds {} ... }
///
/// The game's panels enter themselves in `GamePanels` when they are created; at its start this enters the escape
/// menu's two panels, answers the escape menu, then loads the progress. Everything ends with the scene: it lets go of
/// the controllers, the loader and the data manager as it is destroyed, for a scene loaded again (the main menu's
/// Start again) builds their successors while the old scene's memory may still be kept.
class GameRounds : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The debugger's direct start into a round, for development builds: `GameRounds { startInRound: true;
    /// defaultGameMode: "Flag"; infiniteRounds: true }`. A release build ignores it.
    AUTHORED_AS(startInRound, bool, StartInRound, false)
    AUTHORED_AS(skipCountdown, bool, SkipCountdown, false)
    AUTHORED_AS(infiniteRounds, bool, InfiniteRounds, false)
    AUTHORED_TEXT_AS(defaultGameMode, DefaultGameMode, "Country")
    AUTHORED_TEXT_AS(defaultContinentType, DefaultContinentType, "Europe")

    GameRounds();
    ~GameRounds() override;

    GameDebugger& Debugger() { return m_flow->debugger; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void EnterPanels();
    /// Enters the escape menu's panel in its slot through a face of its own, unless the slot holds one already.
    void EnterFace(PanelSlot<IGamePanel>& slot, AbstractGenericPanelManager* panel);
    /// Of the scene at start, and of each screen built later.
    void EnterBlockingPanels(SceneObject& within);
    void OnRestoreGameOptionsFromSession();

    /// What stands once per scene, and must not outlive it.
    struct Flow {
        GenericGameController quiz;
        TrainingGameController training;
        ExplorationGameController exploration;
        GameDebugger debugger;
        QELPlayerLoader loader;
        QELFirstLogin firstLogin;
    };

    std::unique_ptr<Flow> m_flow = std::make_unique<Flow>();
    std::vector<std::unique_ptr<IGamePanel>> m_faces;
    std::shared_ptr<GeoEscapeMenuHost> m_escapeMenuHost = std::make_shared<GeoEscapeMenuHost>();
    std::unique_ptr<GameDataManager> m_dataManager;
};

} // namespace orbisk
