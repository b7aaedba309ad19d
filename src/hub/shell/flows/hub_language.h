#pragma once

#include <string>

namespace orbisk {

/// The language in which the running hub reads the server's texts, such as "uk"; "en" while no hub runs.
/// For pages that need nothing else of the hub.
std::string CurrentHubLanguage();

} // namespace orbisk
