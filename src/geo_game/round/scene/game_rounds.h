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
/// menu's two panels, answers the escape menu, then loads the progress. Everything ends with the scene.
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

    GameDebugger& Debugger() { return m_debugger; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void EnterPanels();
    void OnRestoreGameOptionsFromSession();

    GenericGameController m_quiz;
    TrainingGameController m_training;
    ExplorationGameController m_exploration;
    GameDebugger m_debugger;
    QELPlayerLoader m_loader;
    QELFirstLogin m_firstLogin;
    std::vector<std::unique_ptr<IGamePanel>> m_faces;
    std::shared_ptr<GeoEscapeMenuHost> m_escapeMenuHost = std::make_shared<GeoEscapeMenuHost>();
    std::unique_ptr<GameDataManager> m_dataManager;
};

} // namespace orbisk
