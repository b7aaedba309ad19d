#pragma once

#include "scene/objects/component.h"
#include "scene/tweens/sequence.h"

namespace orbisk {

class Button;
class CanvasGroup;
class Graphic;
class Input;
class LocaleProvider;
class Toggle;

/// Written inside a button: its clicks as `Pressed`.
class ButtonViewElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> Pressed;

    /// What a click does; the Return key of the login screen calls it too, also while the button is switched off.
    void OnButtonClick() { Pressed.Raise(); }
    void Enable() { SetInteractive(true); }
    void Disable() { SetInteractive(false); }
    void SetInteractive(bool interactive);
    bool IsInteractive() const;
    /// Shows or hides the button itself.
    void SetShown(bool shown);

protected:
    void OnCreate() override;

    Button* m_button = nullptr;
};

/// Written inside a toggle or check box.
class ToggleViewElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<bool> Toggled;

    void SetInteractive(bool interactive);
    /// Without telling the listeners.
    void Reset();

private:
    void OnCreate() override;
    void OnToggle(bool isToggled) { Toggled.Raise(isToggled); }

    Toggle* m_toggle = nullptr;
};

/// Written inside an input. The values travel at the end of an edit, which a button's click causes first.
class InputViewElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const std::string&> InputValueChanged;
    Event<const std::string&> InputEndEdit;
    Event<> InputSelected;
    Event<> InputDeselected;

    Input& Field() const { return *m_input; }
    std::string Text() const;
    void SetText(const std::string& text);
    void SetMasked(bool masked);
    bool IsMasked() const;
    ButtonViewElement* OptionalButton() const { return m_optionalButton.get(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused);
    void OnChanged(const std::string& text) { InputValueChanged.Raise(text); }
    void OnEndEdit(const std::string& text) { InputEndEdit.Raise(text); }
    /// Under touch input, away from Android: the module's on-screen keyboard, shown with this field's text.
    void OpenKeyboard();
    void OnOSKInputSubmit();
    void DetachKeyboard();

    Input* m_input = nullptr;
    /// The keyboard's own field, between a select and the keyboard's submit.
    Ref<Input> m_keyboardField;
    AUTHORED_REF_AS(optionalButton, ButtonViewElement, m_optionalButton)
};

/// A part of a screen's layout that its view switches on by group.
class GroupLayoutElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    int GroupID() const { return m_groupId; }

private:
    AUTHORED_AS(groupId, int, m_groupId, 0)
};

/// The busy indicator of a screen that waits: a picture that empties and fills again in turns, its fill direction
/// swapped after each half second, for as long as it plays.
class ProcessingElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Sequence GenerateSequence();
    void Play();
    void Pause();
    void Kill();
    void SwapFillDirection();
    bool IsPlaying() const { return m_currentSequence.IsPlaying(); }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    AUTHORED_REF_AS(processingImage, Graphic, m_processingImage)
    Sequence m_currentSequence;
};

/// A hint that fades in and out in a quarter of a second.
class HintViewElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

private:
    void OnCreate() override;
    void FadeTo(float opacity);

    Sequence m_fade;
};

/// The part every screen's view shares: its canvas group, its layout groups and its static texts.
class ModuleView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opaque, blocking and interactive; layout group 0 unless the screen keeps its groups.
    virtual void Enable();
    virtual void Disable();
    bool IsShown() const;
    virtual void ResetView() {}
    void EnableLayoutGroupByID(int id);
    void Localize(LocaleProvider& provider);
    void SetInteractable(bool interactable);

protected:
    CanvasGroup& Root() const;
    void SetGroup(int id, bool active);
    /// Switches on the elements of a group without touching the others.
    void EnableOnly(int id) { SetGroup(id, true); }

    AUTHORED_AS(keepsGroups, bool, m_keepsGroups, false)

private:
    AUTHORED_REFS_AS(layoutElements, GroupLayoutElement, m_layoutElements)
};

} // namespace orbisk
