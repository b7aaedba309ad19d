#pragma once

#include "scene/objects/authored.h"
#include "scene/objects/component.h"

namespace orbisk {

class ConsoleWindow;
class GlobeInputController;

/// The development tools of the game: in a development build it fills the console and the command bar with the
/// commands that switch the game debugger and tune the globe, and shows the console's button; F12, or the back
/// quote outside a text field, opens and closes the console. In any other build it does nothing, and the console
/// cannot be opened. Main thread only.
class DebugConsole : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Registers the bar's controls, then the console's commands.
    void AddCommands();
    bool IsUnlocked() const { return m_isUnlocked; }

    /// The touch controller's dead zone; -1 while the globe is driven otherwise.
    static float GetZoomDeadZone();
    static void SetZoomDeadZone(float value);

    AUTHORED_REF_AS(consoleWindow, ConsoleWindow, Console)
    AUTHORED_REF(SceneObject, ConsoleButton)

private:
    void Start() override;
    void Update() override;

    void AddBarControls();
    void AddConsoleCommands();

    bool m_isUnlocked = false;
};

} // namespace orbisk
