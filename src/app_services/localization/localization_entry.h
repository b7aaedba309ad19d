#pragma once

#include "app_services/dialogue/data/dialogue_database.h"
#include "app_services/options/supported_languages.h"

#include <map>

namespace orbisk {

/// The texts of one dialogue entry, by language.
struct LocalizationEntry {
    /// Throws `ArgumentError` if `entry` is not one of the database's, or has two fields of one language.
    LocalizationEntry(const DialogueEntry& entry, const DialogueDatabase& database);

    std::string Key;
    /// The title of the entry's conversation.
    std::string FolderName;
    std::map<SupportedLanguages, std::optional<std::string>> Entries;
};

} // namespace orbisk
