#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The one table of depths, from back to front: `Panel { depth: Layer.Dialog }`. Depth orders siblings, and equal
/// depths keep the order in which they are written. The gaps leave room for `Layer.Dialog + 1`.
namespace orbisk::Layer {
Q_NAMESPACE
QML_ELEMENT

enum Depth {
    // The children of the main scene.
    Game = 100,
    Hub = 200,

    // The panels within the game or the hub.
    Background = 300,
    Page = 400,
    Details = 500,
    Bar = 600,
    Menu = 700,
    DropDown = 1000,
    SignIn = 2000,
    Dialog = 3000,
    Busy = 4000,
    Alert = 5000,
    Keyboard = 6000,
    Toast = 7000,
    Fader = 8000,

    // Above everything.
    Popup = 10000,
    Console = 20000,
};
Q_ENUM_NS(Depth)

} // namespace orbisk::Layer
