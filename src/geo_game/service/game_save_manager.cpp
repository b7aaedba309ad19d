#include "geo_game/service/game_save_manager.h"

#include "connection/events/events_sender.h"
#include "connection/session/session_data.h"
#include "core/service/auth.h"
#include "data/catalogue/apps/book_interactions_helper.h"
#include "geo_game/service/app_interactions_helper.h"
#include "geo_game/service/orbisk_achievements.h"
#include "geo_game/service/qel_player_loader.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"

namespace orbisk {
namespace {

struct SaveState {
    std::shared_ptr<GameSave> save = std::make_shared<GameSave>();
    bool serverCopyUnknown = false;
};

SaveState& State()
{
    return Runtime::Get<SaveState>();
}

/// Takes from the stored text of another copy whatever is better, if both are of one owner. Reads what it can of it.
void TakeBestOf(GameSave& save, const std::string& otherText)
{
    GameSave other;
    try {
        other.Deserialize(otherText);
    } catch (const std::exception&) {
    }
    if (other.ProfileName() == save.ProfileName())
        save.MergeBest(other);
}

/// Another copy of the application on this data folder may have stored progress of its own since this one read it.
Json MergeWithOtherCopy(const Json& theirs, const Json& mine)
{
    if (!theirs.is_string() || !mine.is_string())
        return mine;
    GameSave merged;
    merged.Deserialize(std::string(mine.get_string()));
    TakeBestOf(merged, std::string(theirs.get_string()));
    return Json(merged.ToJson());
}

/// Copies the device's stored save aside, before the next save replaces it with what this build could read of it.
void KeepStoredSaveAside(const Preferences& preferences)
{
    const auto aside = preferences.KeepAside(GameSaveManager::DeviceSaveKey);
    if (aside)
        LogWarning(Format("The stored save is kept as {0}", *aside));
}

qel3::IAuth* SignedIn()
{
    const auto auth = Runtime::Find<qel3::IAuth>();
    return auth && auth->IsLoggedIn() ? auth.get() : nullptr;
}

} // namespace

GameSave& GameSaveManager::Save()
{
    return *State().save;
}

void GameSaveManager::SetSave(std::shared_ptr<GameSave> save)
{
    State().save = save ? std::move(save) : std::make_shared<GameSave>();
}

bool GameSaveManager::IsServerCopyUnknown()
{
    return State().serverCopyUnknown;
}

void GameSaveManager::SaveGameProgress()
{
    if (AppInteractionsHelper::IsGuestFromBook())
        return;
    // Held, since sending may reach code that replaces the save.
    const std::shared_ptr<GameSave> save = State().save;
    SendGameProgressToDevice(*save);
    // What is stored may hold the progress of another copy of the application, which the server should have too.
    TakeBestOf(*save, Preferences::Instance().GetString(DeviceSaveKey));
    SendGameProgressToQel(*save);
    if (SignedIn())
        OrbiskAchievementsManager::SendAchievementsToQel();
}

void GameSaveManager::SendGameProgressToDevice(const GameSave& save)
{
    Preferences& preferences = Preferences::Instance();
    preferences.SetString(DeviceSaveKey, save.ToJson(), MergeWithOtherCopy);
    preferences.Save();
}

void GameSaveManager::SendGameProgressToQel(const GameSave& save)
{
    qel3::IAuth* auth = SignedIn();
    if (!auth || !auth->IsServerReachable() || State().serverCopyUnknown)
        return;
    qel3::EventsSender::Instance().Send(qel3::EventData(SaveEventKey, save.ToJson()));
}

void GameSaveManager::LoadGameProgress()
{
    std::shared_ptr<GameSave> local = LoadGameProgressFromDevice();
    const QELPlayerLoader* loader = QELPlayerLoader::Instance();
    if (!AppInteractionsHelper::IsGuestFromBook() && SignedIn() && loader) {
        // A copy that came but cannot be read is as good as none, and the next save replaces it.
        State().serverCopyUnknown =
            !loader->WasServerSaveUnreadable() && (!loader->IsReady() || !loader->UserGameSave());
        const auto& item = loader->UserGameSave();
        if (!State().serverCopyUnknown && item && item->HasServerSave())
            return GameSaveHandler(local, item->ServerSave());
    }
    LogInfo("No server save has been found.");
    GameSaveHandler(local, nullptr);
}

std::shared_ptr<GameSave> GameSaveManager::LoadGameProgressFromDevice()
{
    if (AppInteractionsHelper::IsGuestFromBook())
        return nullptr;
    auto save = std::make_shared<GameSave>();
    const Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(DeviceSaveKey)) {
        save->Reset();
        LogInfo("No local save has been found.");
        return save;
    }
    const std::string stored = preferences.GetString(DeviceSaveKey);
    try {
        save->Deserialize(stored);
        // A save of another version, from a later build for one, reads as zeros, which the next save stores.
        if (!stored.empty() && !GameSave::IsOfKnownVersion(stored))
            KeepStoredSaveAside(preferences);
    } catch (const std::exception& error) {
        LogWarning("Local save has been corrupted.");
        LogWarning(error.what());
        KeepStoredSaveAside(preferences);
    }
    return save;
}

void GameSaveManager::GameSaveHandler(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave)
{
    OrbiskSaveSelector selector;
    const qel3::IAuth* auth = SignedIn();
    const std::optional<std::string> profileName = auth ? std::optional(auth->Username()) : std::nullopt;
    // Nobody is signed in, and the device's copy is a pupil's: a guest starts afresh, and the copy waits for its owner.
    if (!profileName && localSave && localSave->ProfileName() && *localSave->ProfileName() != "nobody") {
        SetSave(nullptr);
        return;
    }
    SetSave(selector.SelectSave(std::move(localSave), std::move(serverSave), profileName, true));
    SaveGameProgress();
}

void GameSaveManager::ResetGameProgress()
{
    Save().Reset();
    SaveGameProgress();
}

std::string GameSaveManager::Username()
{
    const qel3::SessionData& session = qel3::BookInteractionsHelper::GetSessionData();
    if (session.IsLoggedIn() && !session.Username().empty())
        return session.Username();
    const qel3::IAuth* auth = SignedIn();
    return auth ? auth->Username() : std::string();
}

std::string GameSaveManager::Host()
{
    const qel3::SessionData& session = qel3::BookInteractionsHelper::GetSessionData();
    if (session.IsLoggedIn() && !session.SelectedServer().Host.empty())
        return session.SelectedServer().Host;
    const auto auth = Runtime::Find<qel3::IAuth>();
    return auth ? auth->Host() : std::string();
}

std::shared_ptr<GameSave> OrbiskSaveSelector::CompareAndChooseBestSave(std::shared_ptr<GameSave> localSave,
                                                                       std::shared_ptr<GameSave> serverSave)
{
    // Each is what one device reached: taking either whole would lose what only the other holds.
    auto merged = std::make_shared<GameSave>(*localSave);
    merged->MergeBest(*serverSave);
    return merged;
}

void OrbiskSaveSelector::SendSaveToServer(const GameSave& save)
{
    if (!AppInteractionsHelper::IsGuestFromBook())
        GameSaveManager::SendGameProgressToQel(save);
}

void OrbiskSaveSelector::DeleteLocalSave()
{
    Preferences& preferences = Preferences::Instance();
    preferences.DeleteKey(GameSaveManager::DeviceSaveKey);
    preferences.Save();
}

} // namespace orbisk
