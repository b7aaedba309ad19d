// The game's main menu offers Start again, which loads the game's scene afresh: what the new scene shows and keeps
// belongs to whoever is signed in then, and nothing of the old scene stays alive beside it.

#include "geo_game/service/game_save_manager.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/runtime/main_loop.h"
#include "scene/stage/scene.h"
#include "school_server/demo/demo.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;

class GeoStartAgainTest : public Journey {
protected:
    void StartAgain()
    {
        Click("MainMenuPanel/Restart");
        ASSERT_TRUE(WaitForShown("QueryPanel/Ok"));
        const Seconds asked = MainLoop::Instance().GameTime();
        Click("QueryPanel/Ok");
        // Game time less the scene's age is the moment at which the scene was loaded. A scene
        // loaded at 5 s keeps giving 5 however long it runs, which is not past a question asked at
        // 40 s; one loaded at 41 s is. Waiting for the main menu alone would not do, as the old
        // scene shows that menu too.
        ASSERT_TRUE(
            WaitUntil([&] { return MainLoop::Instance().GameTime() - Scene::Instance().TimeSinceLoad() > asked; }));
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
        RunFor(1s);
        Screenshot("geo_start_again_guest");
    }

    // What a guest who has done nothing has: no name, no progress, no finished tutorial. `when`
    // tells the two calls apart in a failure.
    static void ExpectTheSaveOfNobody(const char* when)
    {
        const GameSave& save = GameSaveManager::Save();
        EXPECT_EQ(save.ProfileName(), std::nullopt) << when;
        EXPECT_EQ(save.GetProgress(GameMode::Country, ContinentType::Europe), 0) << when;
        EXPECT_FALSE(save.TutorialDone) << when;
    }
};

TEST_F(GeoStartAgainTest, AGuestWhoStartsAgainAfterAPupilSignedOutSeesNothingOfHersAndSheFindsItAll)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    GameSave& hers = GameSaveManager::Save();
    ASSERT_EQ(hers.ProfileName(), demo::PUPIL);
    hers.TutorialDone = true;
    hers.SetProgress(GameMode::Country, ContinentType::Europe, 90);
    // Written out before the sign-out, so that the last lines can look for the 90 and the finished
    // tutorial once she signs in again.
    GameSaveManager::SaveGameProgress();

    ASSERT_NO_FATAL_FAILURE(SignOutFromTheMenu());
    ExpectTheSaveOfNobody("after the sign-out");
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));

    // Errors logged so far are left out by their count: with 3 before and 4 after, just the fourth
    // is compared, and a failure prints it.
    const std::size_t errorsBefore = Log().Lines(LogSeverity::Error).size();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    const auto errors = Log().Lines(LogSeverity::Error);
    EXPECT_EQ(std::vector(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end()),
              std::vector<std::string>{})
        << "the old scene's loader and first-login sender are still alive";
    ExpectTheSaveOfNobody("after Start again");
    // The hub opens by itself after the start, as it does after the first.
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // The name is waited for on its own: the save may change hands later than the hub reports the
    // sign-in.
    ASSERT_TRUE(WaitUntil([] { return GameSaveManager::Save().ProfileName() == demo::PUPIL; }));
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe), 90);
    EXPECT_TRUE(GameSaveManager::Save().TutorialDone);
}

} // namespace
} // namespace orbisk::test
