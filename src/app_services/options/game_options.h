#pragma once

#include "app_services/options/game_options_data.h"

/// The options in force, and a backup of them as they were last saved. Both objects last as long as the runtime scope,
/// so subscriptions to them stay valid. Main thread only.
namespace orbisk::GameOptions {

GameOptionsData& CurrentOptionsData();
GameOptionsData& BackupOptionsData();

/// Applies every option of `options` to the current ones, which first go to the backup.
/// Passing the backup itself cancels what was edited since the last save.
void SetCurrentOptionsData(const GameOptionsData& options);

/// Writes the current options to the disk and to the backup.
void SaveOptions();
/// Reads the stored options into both objects.
void RestoreOptions(bool applyOptions);

} // namespace orbisk::GameOptions
