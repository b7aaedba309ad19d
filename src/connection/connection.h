#pragma once

namespace orbisk::qel3 {

/// Gives the runtime the services of this tier that lower tiers ask for by interface, such as `Auth::Instance()`.
/// Call it once the settings are loaded. It selects no server and sends nothing.
void OpenConnection();

} // namespace orbisk::qel3
