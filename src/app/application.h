#pragma once

namespace orbisk {

/// The one place where the tiers are wired together. `main` and the journeys both start through it.
class Application {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";

    /// Opens every tier's services and loads the main scene. It needs an open runtime with the settings loaded, and a
    /// `QGuiApplication`. Everything that it makes belongs to the runtime; the caller shows the window and ticks.
    static void Start();
};

} // namespace orbisk
