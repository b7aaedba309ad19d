#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Shows how the message box is used: wire buttons to the operations, and watch the log.
class MessageBoxDemo : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Send();
    Q_INVOKABLE void Receive();
    Q_INVOKABLE void Cache();
    Q_INVOKABLE void LoadCache();
    Q_INVOKABLE void ClearCache();

private:
    void Start() override;
    void Update() override;

    AUTHORED_TEXT(message, "test")
    /// The recipient.
    AUTHORED_TEXT(username)
};

} // namespace orbisk
