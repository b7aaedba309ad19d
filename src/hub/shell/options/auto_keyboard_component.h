#pragma once

#include "scene/objects/component.h"
#include "scene/objects/ref.h"

namespace orbisk {

class Input;
class OnScreenKeyboard;

/// Raises the hub's on-screen keyboard when the input that it is written in gets the focus and touch input is on:
///
///     Input { AutoKeyboardComponent {} }
///
/// What is typed on the keyboard goes into the input as it is typed; the keyboard's submit ends the connection.
/// Losing the focus does not, since pressing a key of the keyboard takes it.
class AutoKeyboardComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The input that it serves while connected, or null.
    Input* LastUIInput() const { return m_lastInput; }

    /// The input was pressed, or its focus changed.
    void OnSelect(bool isSelected) override;
    /// Takes the input of its own object, if it has none yet.
    void UpdateInput();
    void Subscribe();
    void Unsubscribe();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Connect();
    void Disconnect();
    void OnKeyboardSubmit();
    void OnKeyboardValueChanged(const std::string& text);

    /// The keyboard of the hub, if there is one and touch input is on.
    static OnScreenKeyboard* TouchKeyboard();

    Ref<Input> m_lastInput;
    /// The keyboard's field whose events it is subscribed to.
    Ref<Input> m_keyboardField;
};

} // namespace orbisk
