/*
 * Wraps a Qt text editor, reached by property names, and turns its text, focus and key changes
 * into events. Text set from code and text typed both come back through HandleText, which keeps
 * m_text in step with the editor. An edit opens on focus or typing and closes once, on submit or
 * loss of focus.
 */
#include "scene/widgets/input.h"

#include "platform/runtime/runtime.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace orbisk {
namespace {

struct InputFocus {
    Ref<Input> holder;
};

} // namespace

Input* Input::Focused()
{
    return Runtime::Get<InputFocus>().holder;
}

void Input::SetEditor(QQuickItem* editor)
{
    m_editor = editor;
    editor->installEventFilter(this);
    // The editor's class is private to Qt, so its own signals can only be named.
    connect(editor, SIGNAL(textChanged()), this, SLOT(HandleText()));
    connect(editor, &QQuickItem::activeFocusChanged, this, &Input::HandleFocus);
    // Picks up text that the editor already holds.
    HandleText();
}

void Input::SetText(const std::string& text)
{
    // m_text is not written here: setting the editor's property brings HandleText, which does it.
    if (text == m_text)
        return;
    // A filter removes characters before the caret, so the distance from the end is what stays the same.
    const int afterCaret = m_isRaisingChange ? m_editor->property("length").toInt() - Caret() : 0;
    const QString replacement = QString::fromStdString(text);
    m_editor->setProperty("text", replacement);
    // With "12a34" and the caret after the a, afterCaret is 2; filtered to "1234", the caret goes
    // to 4 - 2 = 2.
    if (afterCaret > 0)
        SetCaret(std::max(static_cast<int>(replacement.size()) - afterCaret, 0));
}

void Input::SetError(const std::string& text)
{
    errorLabel->SetText(text);
}

int Input::Caret() const
{
    return m_editor->property("cursorPosition").toInt();
}

void Input::SetCaret(int position)
{
    m_editor->setProperty("cursorPosition", position);
}

void Input::Insert(const std::string& text)
{
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    SendToEditor(std::move(event));
}

void Input::Backspace()
{
    SendToEditor(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier));
}

void Input::SendToEditor(QEvent&& event)
{
    // sendEvent returns after delivery and does not take ownership, so the callers' temporaries
    // will do.
    QCoreApplication::sendEvent(&*m_editor, &event);
}

void Input::SetFocused(bool focused)
{
    if (focused)
        m_editor->forceActiveFocus();
    else
        m_editor->setFocus(false);
}

void Input::Submit()
{
    // Forced on, so that OnEditEnded is raised even on a second submit without typing between.
    // EndEdit clears it, so losing focus afterwards does not raise it again.
    m_isEditing = true;
    EndEdit();
    Notify(OnSubmitted);
    Q_EMIT submitted();
}

void Input::HandleText()
{
    const std::string text = m_editor->property("text").toString().toStdString();
    // m_text is updated even when nothing is raised, as for a SetText made by a handler of
    // OnChanged.
    if (std::exchange(m_text, text) == text || m_isRaisingChange || !isComponentComplete())
        return;
    // Typing after a submit opens a new edit; text set from code on an unfocused input does not.
    m_isEditing = m_isEditing || m_focused;
    const QScopedValueRollback raising(m_isRaisingChange, true);
    Notify(OnChanged, m_text);
    Q_EMIT edited();
}

void Input::HandleFocus(bool focused)
{
    if (IsDestroyed() || std::exchange(m_focused, focused) == focused)
        return;
    Ref<Input>& holder = Runtime::Get<InputFocus>().holder;
    if (focused) {
        holder = this;
        m_isEditing = true;
    } else {
        // Another input may already have recorded itself as holder, and must not be wiped out.
        if (holder == this)
            holder = nullptr;
        EndEdit();
    }
    Notify(OnFocusChanged, focused);
}

void Input::EndEdit()
{
    // Cleared before the handlers run, so one that drops the focus does not end the edit twice.
    if (!std::exchange(m_isEditing, false))
        return;
    // A copy, since a handler may call SetText and change m_text while others still read the
    // argument.
    Notify(OnEditEnded, std::string(m_text));
    Q_EMIT editEnded();
}

bool Input::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* press = static_cast<QKeyEvent*>(event);
    switch (press->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!press->isAutoRepeat())
            Submit();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Handled by this item instead of the editor, which never sees the key.
        keyPressEvent(press);
        return true;
    default:
        return false;
    }
}

} // namespace orbisk
