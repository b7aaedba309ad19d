#include "app_services/app_services.h"
#include "geo_game/round/continent_settings.h"
#include "geo_game/round/game_controller.h"
#include "support/fake_package_bridge.h"
#include "support/scene/scene_test.h"
#include "ui/escape/escape_menu_host.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk::test {
namespace {

/// The flow in a scene of plain panels, without a globe: it finds them by their names and answers the escape menu.
class GameRoundsTest : public SceneTest {
protected:
    GameRoundsTest()
    {
        OpenAppServices();
        Load(R"(
            Panel { objectName: "IntroPanel"; GenericPanelManagerWithoutAnimation { startsShown: true } }
            Panel {
                objectName: "GameModeSelectPanel"
                GenericPanelManagerWithoutAnimation { startsShown: false }
            }
            SceneObject { objectName: "Flow"; GameRounds {} }
        )");
        Step();
    }

    bool Visible(std::string_view name) { return Find<AbstractGenericPanelManager>(name).IsVisible(); }

    std::shared_ptr<FakePackageBridge> bridge = FakePackageBridge::Install();
};

TEST_F(GameRoundsTest, TheIntroHidesAfterThreeSeconds)
{
    RunFor(2.8s);
    EXPECT_TRUE(Visible("IntroPanel"));
    RunFor(0.3s);
    EXPECT_FALSE(Visible("IntroPanel"));
}

TEST_F(GameRoundsTest, EscapeHidesTheIntroAtOnce)
{
    RunFor(1s);
    PressKey(Qt::Key_Escape);
    Step(0.02s);
    EXPECT_FALSE(Visible("IntroPanel"));
}

TEST_F(GameRoundsTest, EndingExplorationShowsTheModesAndTheEscapeMenuAsksTheGame)
{
    const auto host = Runtime::Find<IEscapeMenuHost>();
    ASSERT_TRUE(host);
    GameController::StartGame(ContinentSettings::ForExploration());
    EXPECT_TRUE(host->IsRoundInProgress());
    EXPECT_FALSE(host->IsStartedFromBook());
    EXPECT_EQ(host->GetStarsForBook(), -1);

    host->EndGame();
    Step();
    EXPECT_FALSE(host->IsRoundInProgress());
    EXPECT_TRUE(Visible("GameModeSelectPanel"));
}

} // namespace
} // namespace orbisk::test
