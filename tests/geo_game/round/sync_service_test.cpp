/*
 * Runs the game's saving and loading against a test school server and compares the save in memory,
 * the one in the device's preferences and the copy in the user's container on the server. A test
 * starts the game, signs in, sets progress through Play, then often switches to a second device,
 * which keeps the server and drops the client and the preferences. StartGame has to come before
 * SignInAndLoad, because the wait in it relies on the load counter that the manager's event
 * raises. Settle runs after a play or a sign-in, so that the requests they start can finish before
 * the server is read.
 */
#include "geo_game/round/game_data_manager.h"
#include "geo_game/service/game_save_manager.h"
#include "geo_game/service/qel_first_login.h"
#include "geo_game/service/qel_player_loader.h"
#include "platform/storage/preferences.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using school::demo::PUPIL;

/// The game's loading and saving against the school server: a device and its preferences, signed in or not.
class SyncTest : public ServiceTest {
protected:
    // Resetting an empty optional does nothing, so this also suits a test that ended before
    // StartGame.
    void TearDown() override { StopGame(); }

    /// What the scene makes when it starts.
    void StartGame()
    {
        loader.emplace();
        firstLogin.emplace();
        manager.emplace();
        manager->OnGameProgressLoaded.Add(this, [this] { ++loads; });
    }
    void StopGame()
    {
        // The reverse of the order in StartGame, as members would be destroyed, so the manager
        // goes while the two objects made before it still exist.
        manager.reset();
        firstLogin.reset();
        loader.reset();
    }
    /// Signs in, and waits for the load that the sign-in starts.
    void SignInAndLoad()
    {
        // Taken before the sign-in, so a load that finishes inside SignIn still counts. Comparing
        // with this value instead of zero makes the wait work on a second device, where loads is
        // already above zero.
        const int before = loads;
        SignIn();
        ASSERT_TRUE(RunUntil([&] { return loads > before; }));
        Settle();
    }
    void Play(GameMode mode, ContinentType continent, int progress)
    {
        // SetProgress changes the save in memory only; SaveGameProgress is what passes it on to
        // the device and, when signed in with a known server copy, to the server.
        GameSaveManager::Save().SetProgress(mode, continent, progress);
        GameSaveManager::SaveGameProgress();
        Settle();
    }
    void PlayEurope(int progress) { Play(GameMode::Country, ContinentType::Europe, progress); }
    int ServerProgress(const char* mode, const char* continent)
    {
        const auto& save = Server().Get(PUPIL, UserPublicDataSave::SAVE_CONTAINER_NAME).value;
        // Throws when the mode or continent is missing or is not a signed integer, so the
        // container must already hold a full save. A continent not played yet is stored as 0.
        return static_cast<int>(save.at(mode).at(continent).as_int64());
    }
    int ServerEurope() { return ServerProgress("CountryMode", "Europe"); }
    static int Europe() { return GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe); }
    /// Another device: the same server and user, none of this device's preferences.
    void UseAnotherDevice()
    {
        // The game's objects go before the client they worked with, and the preferences are
        // emptied before new objects are made; otherwise the new game could start from the old
        // device's save.
        StopGame();
        RestartClient();
        Preferences::Instance().DeleteAll();
        Preferences::Instance().Save();
        StartGame();
    }

    /// Another device, signed in while the server's copy cannot be loaded: what it plays stays on it until a load of
    /// that copy succeeds.
    void UseAnotherDeviceCutOffFromTheServersCopy()
    {
        UseAnotherDevice();
        // Set before the sign-in, because the sign-in itself starts the load that has to fail. The
        // tests do not remove the fault; they count on a later load getting through.
        Server().AddFault({.kind = school::Fault::Kind::Fail, .match = UserPublicDataSave::SAVE_CONTAINER_NAME});
        SignInAndLoad();
    }
    /// Loads the game again, and waits until the server's copy has taken part.
    void LoadWithTheServersCopy()
    {
        manager->LoadGameHandler();
        // Waits for the flag and not for the load counter, because a load that fails to get the
        // server's copy raises the counter too.
        ASSERT_TRUE(RunUntil([&] { return !GameSaveManager::IsServerCopyUnknown(); }));
        Settle();
    }

    std::optional<QELPlayerLoader> loader;
    std::optional<QELFirstLogin> firstLogin;
    std::optional<GameDataManager> manager;
    // Counts finished loads over the whole test; it is not set back when the device changes.
    int loads = 0;
};

TEST_F(SyncTest, AGuestsProgressIsAdoptedAtTheFirstSignInAndReachesAnotherDevice)
{
    StartGame();
    manager->LoadGameHandler();
    // Gives the guest's load time to run before progress is set on top of it.
    RunFor(0.1s);
    PlayEurope(85);
    EXPECT_TRUE(Server().Events("0002_orbisk_saveData_sent").empty());

    SignInAndLoad();
    EXPECT_EQ(GameSaveManager::Save().ProfileName(), PUPIL);
    EXPECT_EQ(ServerEurope(), 85);
    EXPECT_EQ(Server().Events("0001_orbisk_first_login").size(), 1u);
    // Progress of 85 in Country mode reports the Europe event of that mode only; Capital mode was
    // not played, so its event stays absent.
    EXPECT_FALSE(Server().Events("0006_orbisk_country_europe").empty());
    EXPECT_TRUE(Server().Events("0012_orbisk_capital_europe").empty());

    UseAnotherDevice();
    EXPECT_EQ(Europe(), 0);
    SignInAndLoad();
    EXPECT_EQ(Europe(), 85);
    // The marker is per device.
    EXPECT_EQ(Server().Events("0001_orbisk_first_login").size(), 2u);
    // Milestones are stored with the user on the server, not on the device, so loading the same 85
    // on a second device leaves the two entries as they were.
    const auto milestones = Server().Get(PUPIL, "002c_orbisk_milestones").value.as_object();
    EXPECT_TRUE(milestones.contains("0006_orbisk_country_europe"));
    EXPECT_EQ(milestones.size(), 2u);
}

// Merging takes the higher value: 40 on the server against 30 on the device gives 40. A reset must
// get past that rule, since its 0 is lower than the stored 40.
TEST_F(SyncTest, TheBetterValueOfTwoDevicesStaysAndAResetReachesTheServer)
{
    StartGame();
    SignInAndLoad();
    PlayEurope(40);
    EXPECT_EQ(ServerEurope(), 40);

    UseAnotherDevice();
    PlayEurope(30); // signed out: on this device only
    SignInAndLoad();
    EXPECT_EQ(Europe(), 40);

    GameSaveManager::ResetGameProgress();
    Settle();
    EXPECT_EQ(ServerEurope(), 0);
}

// Merging works per mode and continent. The second device holds 40 + 25 = 65 against the server's
// 70, so choosing the save with the larger total would lose Europe and Asia.
TEST_F(SyncTest, WhatEachOfTwoDevicesReachedIsKeptOnBothAndOnTheServer)
{
    StartGame();
    SignInAndLoad();
    Play(GameMode::Country, ContinentType::Africa, 70);
    SignOut();
    Settle();

    // The second device's progress is less in total than the server's Africa.
    UseAnotherDeviceCutOffFromTheServersCopy();
    PlayEurope(40);
    Play(GameMode::Capital, ContinentType::Asia, 25);
    // Shows that the second device's play was held back; without this the merge below would have
    // nothing to prove.
    ASSERT_EQ(ServerEurope(), 0);

    ASSERT_NO_FATAL_FAILURE(LoadWithTheServersCopy());
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Africa), 70);
    EXPECT_EQ(Europe(), 40);
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Capital, ContinentType::Asia), 25);
    EXPECT_EQ(ServerProgress("CountryMode", "Africa"), 70);
    EXPECT_EQ(ServerEurope(), 40);
    EXPECT_EQ(ServerProgress("CapitalMode", "Asia"), 25);
    // Reads the device's stored text into a fresh save, so the merged result is shown to be
    // written back and not just held in memory: 70 + 40 + 25 = 135.
    GameSave stored;
    stored.Deserialize(Preferences::Instance().GetString(GameSaveManager::DeviceSaveKey));
    EXPECT_EQ(stored.GetTotalProgress(), 135);
}

TEST_F(SyncTest, AFailedLoadOfTheServersCopyLeavesItAloneUntilALoadSucceeds)
{
    StartGame();
    SignInAndLoad();
    PlayEurope(90);
    SignOut();
    Settle();
    EXPECT_EQ(Europe(), 0);

    UseAnotherDevice();
    // The first device's save events would otherwise make the later check for an empty list fail.
    Server().ClearLogs();
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = UserPublicDataSave::SAVE_CONTAINER_NAME});
    SignInAndLoad();
    EXPECT_TRUE(GameSaveManager::IsServerCopyUnknown());
    EXPECT_EQ(GameSaveManager::Save().ProfileName(), PUPIL);
    // If this 20 were sent while the copy is unknown, it would overwrite the 90 that the device
    // has not seen.
    PlayEurope(20);
    EXPECT_TRUE(Server().Events("0002_orbisk_saveData_sent").empty());
    EXPECT_EQ(ServerEurope(), 90);
    EXPECT_EQ(Preferences::Instance().HasKey(GameSaveManager::DeviceSaveKey), true);

    ASSERT_NO_FATAL_FAILURE(LoadWithTheServersCopy());
    EXPECT_EQ(Europe(), 90);
    EXPECT_EQ(ServerEurope(), 90);
}

TEST_F(SyncTest, AnUnreadableCopyOnTheServerCountsAsNoneAndIsReplaced)
{
    StartGame();
    SignInAndLoad();
    PlayEurope(40);
    SignOut();
    Settle();
    const std::string uuid = Server().Get(PUPIL, UserPublicDataSave::SAVE_CONTAINER_NAME).uuid;
    // A plain string in place of the save object. The request succeeds, so unlike a failed load
    // this leaves the copy known, and the next save may replace it.
    Server().Edit(uuid, [](school::Container& container) { container.value = "garbled"; });

    UseAnotherDevice();
    SignInAndLoad();
    EXPECT_TRUE(Log().Contains("Server save is corrupted!"));
    EXPECT_FALSE(GameSaveManager::IsServerCopyUnknown());
    PlayEurope(30);
    EXPECT_EQ(ServerEurope(), 30);
}

TEST_F(SyncTest, TheReadableValuesOfACopyOnTheServerWithOneBadFieldAreMergedAndKept)
{
    StartGame();
    SignInAndLoad();
    PlayEurope(40);
    Play(GameMode::Capital, ContinentType::Asia, 25);
    SignOut();
    Settle();

    // Being cut off keeps Africa's 70 on this device, which leaves time to damage the server's
    // copy before the two are merged.
    UseAnotherDeviceCutOffFromTheServersCopy();
    Play(GameMode::Country, ContinentType::Africa, 70);
    const std::string uuid = Server().Get(PUPIL, UserPublicDataSave::SAVE_CONTAINER_NAME).uuid;
    Server().Edit(uuid, [](school::Container& container) {
        // Text where a number belongs: only this field is dropped, and its neighbours are still
        // read.
        container.value.as_object()["CountryMode"].as_object()["Australia"] = "12";
    });

    ASSERT_NO_FATAL_FAILURE(LoadWithTheServersCopy());
    EXPECT_TRUE(Log().Contains("Server save is corrupted!"));
    EXPECT_EQ(Europe(), 40);
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Capital, ContinentType::Asia), 25);
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Africa), 70);
    EXPECT_EQ(ServerEurope(), 40);
    EXPECT_EQ(ServerProgress("CapitalMode", "Asia"), 25);
    EXPECT_EQ(ServerProgress("CountryMode", "Africa"), 70);
    // The bad text has been replaced by the number 0; had it stayed, as_int64 would throw here.
    EXPECT_EQ(ServerProgress("CountryMode", "Australia"), 0);
}

} // namespace
} // namespace orbisk::test
