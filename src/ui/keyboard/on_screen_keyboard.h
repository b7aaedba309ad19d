#pragma once

#include "ui/generic_panels/generic_element.h"
#include "ui/generic_panels/instant_panel_managers.h"
#include "ui/keyboard/keyboard_input_simulator.h"
#include "ui/keyboard/layout_modifier_state.h"

#include <QQmlEngine>

namespace orbisk {

class Input;
class Label;
class OnScreenKeyboard;

/// What the keyboard needs of its keys.
class IOnScreenKeyboardKey {
public:
    virtual ~IOnScreenKeyboardKey() = default;
    virtual void UpdateKey(bool shiftPressed) = 0;
    virtual int KeyCodeValue() const = 0;
    virtual void SetKeyCodeValue(int keyCode) = 0;
};

/// One key of the on-screen keyboard, on a button: `Button { OnScreenKeyboardKey { keyCode: 0x41 } }`. Its captions
/// show what it types now (`centerRightCaption`) and with Shift turned the other way (`topLeftCaption`).
class OnScreenKeyboardKey : public GenericClickable, public IOnScreenKeyboardKey {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int keyCode READ KeyCodeValue WRITE SetKeyCodeValue NOTIFY keyCodeChanged)
    Q_PROPERTY(bool modifierPressed READ IsModifierPressed NOTIFY modifierPressedChanged)

public:
    AUTHORED_REF(Label, TopLeftCaption)
    AUTHORED_REF(Label, CenterRightCaption)
    AUTHORED_REF(Label, ShiftedCaption)
    /// False keeps the captions as they were written.
    AUTHORED_AS(allowUpdateLabel, bool, _allowUpdateLabel, true)

    void UpdateKey(bool shiftPressed) override;
    int KeyCodeValue() const override { return m_keyCode; }
    void SetKeyCodeValue(int keyCode) override;

    /// What the key types in the current layout.
    static std::string GetCharsFromKeys(int keyCode, bool shiftPressed);

    void LayoutModifierStateChanged(const LayoutModifierState& sender, const LayoutModifierStateChangedArgs& args);

    bool ShiftPressed = false;
    bool CtrlPressed = false;
    bool AltPressed = false;

    /// Whether the modifier that this key is has been latched; false for other keys.
    bool IsModifierPressed() const { return m_modifierPressed; }

Q_SIGNALS:
    void keyCodeChanged();
    void modifierPressedChanged();

private:
    int m_keyCode = 0;
    bool m_modifierPressed = false;
};

/// A keyboard of our own for touch screens. Its keys type into the focused text field, or into `KeyboardInput`; Shift,
/// Control and Alt latch; `ChangeLayoutKey` goes through English, Ukrainian and Russian, `FadeKey` makes the keyboard
/// see-through, and `CloseKey` submits the field. Show and hide it with `ShowPanel` and `HidePanel`.
class OnScreenKeyboard : public GenericKilnUIPanelManager, public IElementsManaging, public IClickableManaging {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString layoutName READ LayoutName NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList characterRows READ CharacterRows CONSTANT)

public:
    /// The name of the keyboard's object, by which a keyboard that is built late is found.
    static constexpr std::string_view OBJECT_NAME = "OnScreenKeyboard";

    OnScreenKeyboard();
    ~OnScreenKeyboard() override;

    /// By default, the first input within the keyboard.
    AUTHORED_REF(Input, KeyboardInput)
    AUTHORED_REF(GenericClickable, ChangeLayoutKey)
    AUTHORED_REF(GenericClickable, FadeKey)
    AUTHORED_REF(GenericClickable, CloseKey)
    AUTHORED(float, FadeAlpha, 0.3F)

    LayoutModifierState ShiftLayoutModifier;
    LayoutModifierState CtrlLayoutModifier;
    LayoutModifierState AltLayoutModifier;

    void OnClickableWasClicked(GenericClickable& clickable) override;
    /// A modifier's code toggles its latch; any other key is pressed and let go.
    void KeyPressed(int keyCode);
    void ResetModifierKeys();
    /// Rewrites the captions in the next frame, if the keyboard is shown.
    void UpdateAllKeys();
    bool KeyboardLayoutHasChanged() const;
    void TryToSetupKeyboardInputIfNull();

    static KeyboardInputSimulator& Simulator();

    QString LayoutName() const;
    static QVariantList CharacterRows();

Q_SIGNALS:
    void layoutChanged();

private:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnModifierChanged(const LayoutModifierState& sender, const LayoutModifierStateChangedArgs& args);
    LayoutModifierState* ModifierOf(int keyCode);
    Task RefreshCaptions();

    std::vector<Ref<OnScreenKeyboardKey>> m_keys;
    KeyboardLayout m_captionsLayout = KeyboardLayout::None;
    bool m_isRefreshPending = false;
};

} // namespace orbisk
