/*
 * Records a small scene with a StateSaver, changes four objects in four different ways, and checks
 * that the second comparison logs each change once. The messages name an object by the path it had
 * when it was saved, so a moved object is still reported under its old place.
 */
#include "geo_game/panels/state_saver.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST_F(SceneTest, TheStateSaverTellsWhatMovedWhatSwitchedAndWhatWentAway)
{
    Load(R"(SceneObject {
                objectName: "Menu"
                StateSaver { checkStatesOnAwake: false }
                SceneObject { objectName: "Play" }
                SceneObject { objectName: "Quit"; active: false }
                SceneObject { objectName: "Games"; SceneObject { objectName: "Icon" } }
            })");
    auto& saver = Find<StateSaver>();
    saver.SaveStates();
    // Menu itself, the inactive Quit and the nested Icon are recorded along with Play and Games,
    // which makes five.
    EXPECT_EQ(saver.States.size(), 5);
    saver.CheckStates();
    EXPECT_TRUE(Log().Contains("Hierarchy state did not changed."));

    Find<SceneObject>("Menu/Quit").SetActive(true);
    Find<SceneObject>("Menu/Games/Icon").SetParent(Find<SceneObject>("Menu/Play"));
    Find<SceneObject>("Menu/Play").cameraLayer = 5;
    // Icon was moved to Play before this, so Games goes away without it and is the one object
    // reported missing.
    Find<SceneObject>("Menu/Games").DestroyNow();
    saver.CheckStates();
    const std::string menu = Find<SceneObject>("Menu").Path();
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre("Missing object '" + menu + "/Games' Skipping..."));
    EXPECT_THAT(Log().Lines(LogSeverity::Warning),
                ElementsAre("'" + menu + "/Play' has changed its layer!!! Was layer = Default(0)",
                            "'" + menu + "/Quit' has changed its state!!! Was enabled = False",
                            "'" + menu + "/Games/Icon' has changed its hierarchy!!! Now " + menu + "/Play/Icon"));
}

} // namespace
} // namespace orbisk::test
