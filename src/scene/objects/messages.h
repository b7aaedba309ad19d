#pragma once

#include <QVariant>

#include <string_view>

// Calls by name, for a sender that does not know its receiver's class. A receiver is a Q_INVOKABLE of that name, on an
// object or one of its components, which takes the argument or nothing. "set_text" also reaches a property `text`.

namespace orbisk {

class SceneObject;

enum class Receiver { Optional, Required };

/// Reaches disabled components too, but no inactive object. Returns whether anybody took the message; a required
/// receiver that is missing is logged as an error.
bool SendMessage(SceneObject& target, std::string_view name, const QVariant& argument = {},
                 Receiver receiver = Receiver::Optional);

/// To every active object of the scene.
void BroadcastMessage(std::string_view name, const QVariant& argument = {});

/// To one object or component.
bool CallByName(QObject& target, std::string_view name, const QVariant& argument = {});

} // namespace orbisk
