#pragma once

// What a process needs of the desktop around it.

namespace orbisk {

/// Sends Qt's messages to our log. Call it before the `QGuiApplication` is made: where Qt would abort for want of a
/// display, the process then says so and exits.
void LogQtMessages();

/// Whether the scene can be drawn with OpenGL.
bool HasUsableOpenGl();

/// Shows the scene's window, and runs frames until it is closed, the application asks to quit, or SIGINT or SIGTERM
/// arrives.
void RunWindow();

} // namespace orbisk
