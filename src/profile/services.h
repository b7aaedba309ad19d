#pragma once

namespace orbisk::qel3 {

/// Opens all service tiers in the runtime scope: the connection, the factory, the player's profile, and what the lower
/// tiers ask of that. A factory that has been set already stays.
/// Call it once the settings are loaded, on the main thread. It selects no server and sends nothing.
void OpenServices();

} // namespace orbisk::qel3
