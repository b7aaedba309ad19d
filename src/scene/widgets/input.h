#pragma once

#include "scene/widgets/label.h"

namespace orbisk {

/// One line of text to edit. `Input` in QML gives it its look, a caption, a placeholder and an error line.
class Input : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputBase)
    Q_PROPERTY(QQuickItem* editor MEMBER m_editor WRITE SetEditor)
    Q_PROPERTY(bool masked READ IsMasked WRITE SetMasked NOTIFY maskedChanged)

public:
    using Widget::Widget;

    /// The input that has the keyboard; null when none has.
    static Input* Focused();

    /// After every change of the text, by the user or by code. A handler may call `SetText`: that raises no further
    /// event, keeps the caret in its place, and is what the later handlers get.
    Event<const std::string&> OnChanged;
    /// When the input loses the keyboard, and before `OnSubmitted`. A button's click causes it first.
    Event<const std::string&> OnEditEnded;
    /// Return was pressed, or `Submit` called.
    Event<> OnSubmitted;
    Event<bool> OnFocusChanged;

    WIDGET_PART(Label, placeholderLabel)
    WIDGET_PART(Label, errorLabel)

    const std::string& Text() const { return m_text; }
    /// Moves the caret to the end, unless it is called from `OnChanged`.
    void SetText(const std::string& text);

    void SetPlaceholder(const std::string& text) { placeholderLabel->SetText(text); }
    /// Shows the text under the field and marks the field as wrong; an empty text ends that.
    void SetError(const std::string& text);

    bool IsMasked() const { return m_masked; }
    void SetMasked(bool masked) { Assign(m_masked, masked, &Input::maskedChanged); }
    void SetInteractive(bool interactive) { setEnabled(interactive); }

    /// Places count UTF-16 units.
    int Caret() const;
    void SetCaret(int position);
    /// These edit as typing does: at the caret, replacing the selection.
    void Insert(const std::string& text);
    void Backspace();

    bool IsFocused() const { return m_focused; }
    Q_INVOKABLE void SetFocused(bool focused);
    Q_INVOKABLE void Submit();

Q_SIGNALS:
    void edited();
    void editEnded();
    void submitted();
    void maskedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetEditor(QQuickItem* editor);
    Q_SLOT void HandleText();
    void HandleFocus(bool focused);
    void EndEdit();
    void SendToEditor(QEvent&& event);

    Ref<QQuickItem> m_editor;
    std::string m_text;
    bool m_masked = false;
    bool m_focused = false;
    bool m_isEditing = false;
    bool m_isRaisingChange = false;
};

} // namespace orbisk
