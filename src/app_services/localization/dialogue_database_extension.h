#pragma once

#include "app_services/dialogue/data/dialogue_database.h"

namespace orbisk::DialogueDatabaseExtension {

/// One text, without a boss. Throws unless exactly one entry has that title, and exactly one field of it that language.
std::optional<std::string> GetLocalizedStringDirectly(const DialogueDatabase& database, std::string_view key,
                                                      std::string_view languageCode);

} // namespace orbisk::DialogueDatabaseExtension
