#include "scene/input/key_router.h"

#include "scene/input/hit_test.h"
#include "scene/input/input_state.h"
#include "scene/input/notifications.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <utility>

namespace orbisk {
namespace {

// Qt gives both keys of a pair one code. These are the right Shift, Control and Alt under X11 and Wayland.
constexpr std::array<std::uint32_t, 3> RIGHT_HAND_SCAN_CODES{62, 105, 108};

Qt::Key KeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Enter:
        return Qt::Key_Return;
    case Qt::Key_Backtab:
        return Qt::Key_Tab;
    case Qt::Key_Back:
        return Qt::Key_Escape;
    default:
        return static_cast<Qt::Key>(event.key());
    }
}

InputState::Switch SwitchOf(const QKeyEvent& event)
{
    const bool isRight = std::ranges::count(RIGHT_HAND_SCAN_CODES, event.nativeScanCode()) > 0;
    return {KeyOf(event), isRight ? Keyboard::Side::Right : Keyboard::Side::Left, event.nativeScanCode()};
}

bool IsNowhere(const QQuickWindow& window, const QQuickItem* focused)
{
    return !focused || focused == window.contentItem();
}

} // namespace

KeyRouter::KeyRouter(QQuickWindow& window) : m_window(window)
{
    m_frames = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [this] { KeepKeyboardInReach(); });
}

KeyRouter::~KeyRouter()
{
    QObject::disconnect(m_frames);
}

bool KeyRouter::TakeKeyboardFromCovered()
{
    QQuickItem* focused = m_window.activeFocusItem();
    if (IsNowhere(m_window, focused) || MayKeepKeyboard(*focused))
        return false;
    m_covered = focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? nullptr : focused;
    // Up to the window, so that no focus scope on the way, such as a dialog behind, keeps it either.
    for (QQuickItem* item = focused; item && item != m_window.contentItem(); item = item->parentItem())
        item->setFocus(false);
    return true;
}

void KeyRouter::KeepKeyboardInReach()
{
    if (TakeKeyboardFromCovered() || !m_covered || !IsNowhere(m_window, m_window.activeFocusItem()))
        return;
    if (IsReachable(*m_covered))
        std::exchange(m_covered, nullptr)->forceActiveFocus(Qt::OtherFocusReason);
}

void KeyRouter::BeforeDelivery(const QEvent& event)
{
    InputState::Switches& keys = InputState::Instance().NextFrame().keys;
    // The releases will go to another window.
    if (event.type() == QEvent::FocusOut)
        keys.ReleaseAll();

    const auto* key = dynamic_cast<const QKeyEvent*>(&event);
    if (key && event.type() == QEvent::KeyPress)
        TakeKeyboardFromCovered();
    if (!key || key->isAutoRepeat())
        return;
    if (event.type() == QEvent::KeyPress) {
        const QQuickItem* focused = m_window.activeFocusItem();
        m_tabFromNowhere = KeyOf(*key) == Qt::Key_Tab && IsNowhere(m_window, focused);
        keys.Press(SwitchOf(*key));
    } else if (event.type() == QEvent::KeyRelease)
        keys.Release(SwitchOf(*key));
}

void KeyRouter::AfterDelivery(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return;
    const auto& press = static_cast<const QKeyEvent&>(event);
    const Qt::Key key = KeyOf(press);
    // Where nothing had the keyboard, Qt's own Tab may pick a control hidden behind the page: the first control that
    // a pupil can get at takes it instead.
    if (key == Qt::Key_Tab && std::exchange(m_tabFromNowhere, false)) {
        const bool forward = press.key() != Qt::Key_Backtab && !(press.modifiers() & Qt::ShiftModifier);
        if (QQuickItem* first = NextReachableInFocusChain(*m_window.contentItem(), forward))
            first->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    Notifications& notifications = Notifications::Instance();
    notifications.CurrentKey = key;

    if (key == Qt::Key_Tab)
        notifications.SetSelected(SceneObject::Enclosing(m_window.activeFocusItem()));
    else if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        Notifications::Send(notifications.Selected(), &InputReceiver::OnNavigate, key);
    else
        Notifications::Send(notifications.Selected(), &InputReceiver::OnKey, key);
}

} // namespace orbisk
