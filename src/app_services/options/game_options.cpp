/*
 * Keeps the current options and their backup in the runtime scope, and moves values between them
 * and the preferences. Values travel as documents, never by assigning the objects, so each object
 * keeps its own subscribers.
 */
#include "app_services/options/game_options.h"

#include "platform/runtime/runtime.h"
#include "platform/storage/preferences.h"

namespace orbisk::GameOptions {
namespace {

struct Holder {
    GameOptionsData current;
    GameOptionsData backup;
};

void TakeBackup()
{
    // Read without applying, so the backup's setters do not touch the display or the mixer.
    BackupOptionsData().Deserialize(CurrentOptionsData().Serialize(), false);
}

} // namespace

GameOptionsData& CurrentOptionsData()
{
    return Runtime::Get<Holder>().current;
}

GameOptionsData& BackupOptionsData()
{
    return Runtime::Get<Holder>().backup;
}

void SetCurrentOptionsData(const GameOptionsData& options)
{
    // Backing up first would overwrite the very values that are about to be restored.
    if (&options != &BackupOptionsData())
        TakeBackup();
    CurrentOptionsData().Deserialize(options.Serialize(), true);
}

void SaveOptions()
{
    Preferences& preferences = Preferences::Instance();
    preferences.SetString(GameOptionsData::PREFERENCE_KEY, CurrentOptionsData().ToJson());
    preferences.Save();
    TakeBackup();
}

void RestoreOptions(bool applyOptions)
{
    Preferences& preferences = Preferences::Instance();
    const std::string text = preferences.GetString(GameOptionsData::PREFERENCE_KEY);
    // False means the stored text is no options document; it is deleted and the backup stays
    // unchanged.
    if (CurrentOptionsData().Deserialize(text, applyOptions))
        BackupOptionsData().Deserialize(text, false);
    else
        preferences.DeleteKey(GameOptionsData::PREFERENCE_KEY);
}

} // namespace orbisk::GameOptions
