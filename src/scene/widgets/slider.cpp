#include "scene/widgets/slider.h"

namespace orbisk {
namespace {

constexpr float KEY_STEP = 0.05F;

} // namespace

Slider::Slider(QQuickItem* parent) : ProgressBar(parent)
{
    SetHitArea(true);
    // Or a scroll view around the slider would take over a drag that strays from the line.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
}

void Slider::SetChangeHandler(const Callback<float>& handler)
{
    OnChanged.Clear();
    OnChanged.Add(handler);
}

void Slider::OnHover(bool isOver)
{
    Assign(m_hovered, isOver, &Slider::pointerChanged);
}

qreal Slider::Travel() const
{
    return std::max(Along({width(), height()}) - m_handleLength, 1.0);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    const qreal onHandle = Along(event->position()) - Value() * Travel();
    m_grip = onHandle >= 0 && onHandle <= m_handleLength ? onHandle : m_handleLength / 2;
    Assign(m_pressed, true, &Slider::pointerChanged);
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    // While a finger holds the slider, Qt also reports where the idle mouse rests.
    if (event->buttons() != Qt::NoButton)
        SetValue(static_cast<float>((Along(event->position()) - m_grip) / Travel()));
}

void Slider::mouseReleaseEvent(QMouseEvent*)
{
    mouseUngrabEvent();
}

void Slider::mouseUngrabEvent()
{
    Assign(m_pressed, false, &Slider::pointerChanged);
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        SetValue(Value() + (event->key() == Qt::Key_Left ? -KEY_STEP : KEY_STEP));
    else
        ProgressBar::keyPressEvent(event);
}

} // namespace orbisk
