#pragma once

#include "school_server/school_server.h"

namespace orbisk::school {

/// Points a client at `server`: gives it the server's description, the sibling and, unless it has options already,
/// the language "en", "uk" or "ru". All that goes below `root`. Returns the content of the client's settings file.
json::object PrepareClient(const SchoolServer& server, const std::filesystem::path& root, const std::string& language);

/// Installs demo::SIBLING by writing its manifest into a client's folder of packages. With a `reportFile`, the program
/// copies the session that it is handed there.
void InstallSibling(const std::filesystem::path& packages, const std::filesystem::path& reportFile = {});

} // namespace orbisk::school
