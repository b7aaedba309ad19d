/*
 * Reduces the enabled, pressed and hovered flags to one state and paints that state on the target.
 * Pointer callbacks store a flag and emit buttonStateChanged, which is chained through tintChanged
 * to DressTarget, so code that alters a flag or colour has to raise the right signal and nothing
 * more.
 */
#include "scene/widgets/button.h"

#include "platform/runtime/runtime.h"
#include "scene/input/notifications.h"
#include "scene/widgets/input.h"
#include "scene/widgets/sprite.h"

#include <QCursor>

namespace orbisk {
namespace {

// Factors for QColor::darker, which divides the brightness by them: 112 leaves about 89 %, 130
// about 77 %.
constexpr int HOVER_SHADE_PERCENT = 112;
constexpr int PRESSED_SHADE_PERCENT = 130;

} // namespace

Button::Button(QQuickItem* parent) : Widget(parent)
{
    SetHitArea(true);
    setActiveFocusOnTab(true);
    setCursor(Qt::PointingHandCursor);
    // A change of enabled alters the state without touching a flag, so the signal that
    // ForgetPointer raises is also what repaints the button.
    connect(this, &QQuickItem::enabledChanged, this, &Button::ForgetPointer);
    connect(this, &QQuickItem::visibleChanged, this, &Button::ForgetPointer);
    connect(this, &Button::buttonStateChanged, this, &Button::tintChanged);
    connect(this, &Button::normalColorChanged, this, &Button::tintChanged);
    connect(this, &Button::tintChanged, this, &Button::DressTarget);
}

Button::~Button()
{
    // The scene object hides itself while it is torn down, after this part of it is gone.
    disconnect(this, &QQuickItem::visibleChanged, this, &Button::ForgetPointer);
    disconnect(this, &QQuickItem::enabledChanged, this, &Button::ForgetPointer);
}

Event<>& Button::OnAnyClicked()
{
    // A type of its own lets Runtime::Get tell this event from any other Event<>.
    struct AnyClick : Event<> {};
    return Runtime::Get<AnyClick>();
}

Button::State Button::GetState() const
{
    // The order sets the precedence: disabled hides pressed, and pressed hides hover.
    if (!isEnabled())
        return State::Disabled;
    if (m_pressed)
        return State::Pressed;
    return m_hovered ? State::Hover : State::Normal;
}

QColor Button::StateColor(State state) const
{
    switch (state) {
    case State::Hover:
        return m_hoverColor.isValid() ? m_hoverColor : m_normalColor.darker(HOVER_SHADE_PERCENT);
    case State::Pressed:
        return m_pressedColor.isValid() ? m_pressedColor : m_normalColor.darker(PRESSED_SHADE_PERCENT);
    case State::Disabled:
        return m_disabledColor;
    case State::Normal:
        break;
    }
    return m_normalColor;
}

void Button::SetStateColor(State state, const QColor& color)
{
    // In the order of State, whose value is the index.
    const std::array colors{&m_normalColor, &m_hoverColor, &m_pressedColor, &m_disabledColor};
    Assign(*colors.at(static_cast<std::size_t>(state)), color,
           state == State::Normal ? &Button::normalColorChanged : &Button::tintChanged);
}

void Button::Click()
{
    if (isEnabled())
        Notifications::Click(*this);
}

void Button::OnHover(bool isOver)
{
    Assign(m_hovered, isOver, &Button::buttonStateChanged);
}

void Button::OnPress(bool isPressed)
{
    Assign(m_pressed, isPressed, &Button::buttonStateChanged);
}

void Button::OnClick()
{
    if (!isEnabled())
        return;
    if (Input* input = Input::Focused(); input && !KeepsInputFocus())
        input->SetFocused(false);
    // Runs before the listeners, so that they find its effect in place, such as a drop-down's list
    // already open.
    Activate();
    Notify(OnAnyClicked());
    Notify(OnClicked);
    Q_EMIT clicked();
}

void Button::OnCreate()
{
    DressTarget();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A key that bubbles up from a focused child is passed on rather than taken as a click.
    // Auto-repeat is swallowed, so a key held down clicks once.
    if (!hasActiveFocus() || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        Widget::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        Click();
}

void Button::ForgetPointer()
{
    m_hovered = false;
    m_pressed = false;
    Q_EMIT buttonStateChanged();
}

void Button::DressTarget()
{
    if (!target)
        return;
    target->SetColor(Tint());
    if (auto* sprite = qobject_cast<Sprite*>(target.get()); sprite && !stateSprites.empty()) {
        // With two names, Pressed has index 2, which is past the end, and shows name 0; so does a
        // state whose name is empty.
        const auto index = static_cast<std::size_t>(GetState());
        sprite->SetSpriteName(stateSprites[index < stateSprites.size() && !stateSprites[index].empty() ? index : 0]);
    }
}

} // namespace orbisk
