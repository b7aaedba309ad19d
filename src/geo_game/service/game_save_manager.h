#pragma once

#include "geo_game/service/game_save.h"
#include "geo_game/service/save_selector.h"

namespace orbisk {

/// The current progress, and its copies on the device and on the server. Main thread only; its state lives in the
/// runtime scope.
///
/// The client never writes the server's copy: it sends the save with an event, and reads the copy back at a load.
/// When a load of that copy fails, the progress is stored on the device only until a load succeeds, so that a save
/// that was never compared cannot overwrite the server's. A copy that arrives unreadable counts as none.
struct GameSaveManager {
    static constexpr char DeviceSaveKey[] = "OrbiskGameProgress";
    static constexpr char SaveEventKey[] = "0002_orbisk_saveData_sent";

    static GameSave& Save();
    static void SetSave(std::shared_ptr<GameSave> save);

    /// Stores on the device and sends to the server; a guest from a book stores nothing. Progress that another copy of
    /// the application stored for the same owner in the meantime is merged in, on the device and in memory.
    static void SaveGameProgress();
    static void SendGameProgressToDevice(const GameSave& save);
    /// Only while signed in, with the server reachable and its copy known.
    static void SendGameProgressToQel(const GameSave& save);

    /// Chooses between the device's copy and the one that the player loader holds, and stores the result.
    static void LoadGameProgress();
    /// Null for a guest from a book.
    static std::shared_ptr<GameSave> LoadGameProgressFromDevice();
    static void GameSaveHandler(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave);
    static void ResetGameProgress();

    /// The user of the session that the game was started with, or else the signed-in one.
    static std::string Username();
    /// The host of that session, or else of the selected server.
    static std::string Host();

    /// The last load could not read the server's copy.
    static bool IsServerCopyUnknown();
};

/// Merges the two saves of one owner: each mode and continent takes the better of the two, and the tutorial is done if
/// either says so. The owner is the device's.
class OrbiskSaveSelector final : public AbstractSaveSelector<GameSave> {
public:
    std::shared_ptr<GameSave> CompareAndChooseBestSave(std::shared_ptr<GameSave> localSave,
                                                       std::shared_ptr<GameSave> serverSave) override;
    void SendSaveToServer(const GameSave& save) override;
    std::shared_ptr<GameSave> CreateNewSave() override { return std::make_shared<GameSave>(); }
    void DeleteLocalSave() override;
};

} // namespace orbisk
