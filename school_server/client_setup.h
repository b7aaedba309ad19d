#pragma once

#include "school_server/school_server.h"

namespace orbisk::school {

// Prepares a client for a stand-in server.

/// The content of a settings file that points the application at `server`.
json::object ClientSettings(const SchoolServer& server);

/// Installs demo::SIBLING by writing its manifest into a client's folder of packages. With a `reportFile`, the program
/// copies the session that it is handed there.
void InstallSibling(const std::filesystem::path& packages, const std::filesystem::path& reportFile = {});

/// Stores "en", "uk" or "ru" in a client's options, unless it has options already.
void StoreFirstLanguage(const std::filesystem::path& preferencesFile, const std::string& language);

} // namespace orbisk::school
