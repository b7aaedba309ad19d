#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>

class QEvent;
class QQuickWindow;

namespace orbisk {

/// Turns the window's key events into polled state and into notifications for the selected object.
///
/// It also keeps the keyboard with what the pupil can get at. Whenever a frame is drawn, and before each key is
/// delivered, a control that something now covers (a page, a panel or a dialog that opened over it) loses the
/// keyboard, so that Return and Space press nothing behind what is on top, and Tab starts at the first control in
/// reach. When nothing has the keyboard and that control can be got at again, it has it back; a text field does not,
/// since under touch that would raise the on-screen keyboard unasked.
class KeyRouter {
public:
    explicit KeyRouter(QQuickWindow& window);
    ~KeyRouter();
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    void BeforeDelivery(const QEvent& event);
    void AfterDelivery(const QEvent& event);

private:
    /// Takes the keyboard from a covered control and returns whether it did.
    bool TakeKeyboardFromCovered();
    void KeepKeyboardInReach();

    QQuickWindow& m_window;
    QMetaObject::Connection m_frames;
    bool m_tabFromNowhere = false;
    QPointer<QQuickItem> m_covered;
};

} // namespace orbisk
