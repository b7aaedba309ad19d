/*
 * Gives widgets their size, colour, dark look and Tab focus. The look is settled from the top
 * down: a widget takes its own choice, or else the look of the nearest widget above, and passes a
 * change on to those below. Creation, a new parent and a new window each settle it again. Width
 * and Height arrange the layouts first, so reading them can resize items.
 */
#include "scene/widgets/widget.h"

#include "scene/input/hit_test.h"
#include "scene/widgets/modal.h"
#include "scene/widgets/settle_layout.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

bool IsDarkAround(const QQuickItem& item)
{
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (const auto* widget = qobject_cast<const Widget*>(above))
            return widget->IsDark();
    }
    return false;
}

} // namespace

Widget::Widget(QQuickItem* parent) : SceneObject(parent) {}

void Widget::SetColor(const QColor& color)
{
    Assign(m_color, color, &Widget::colorChanged);
}

float Widget::Width()
{
    SettleLayoutAround(*this);
    return static_cast<float>(width());
}

float Widget::Height()
{
    SettleLayoutAround(*this);
    return static_cast<float>(height());
}

void Widget::SetWidth(float width)
{
    setImplicitWidth(width);
    setWidth(width);
}

void Widget::SetDark(bool dark)
{
    m_ownDark = dark;
    RefreshLook();
}

void Widget::RefreshLook()
{
    // Without a change the walk stops here. If a light parent turns dark, a child set to light
    // stays so, and nothing under it is visited.
    if (Assign(m_dark, m_ownDark ? *m_ownDark : IsDarkAround(*this), &Widget::darkChanged))
        RefreshLooksWithin(*this);
}

void Widget::RefreshLooksWithin(const QQuickItem& item)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* widget = qobject_cast<Widget*>(child))
            widget->RefreshLook();
        else
            RefreshLooksWithin(*child);
    }
}

void Widget::MoveFocus(bool forward)
{
    const Modal* modal = FindInParents<Modal>();
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // Focus outside this widget does not count; the search then starts from the widget itself.
    QQuickItem* from = focused && isAncestorOf(focused) ? focused : this;
    // What lies behind a page, such as the game under the hub, is skipped as a click would be.
    if (QQuickItem* next = NextReachableInFocusChain(*from, forward, modal))
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Widget::componentComplete()
{
    SceneObject::componentComplete();
    RefreshLook();
}

// A widget taken out of its parent or window keeps its last look.
void Widget::itemChange(ItemChange change, const ItemChangeData& data)
{
    SceneObject::itemChange(change, data);
    // A change of window is all that a widget hears when a plain item above it joins the scene.
    if ((change == ItemParentHasChanged && data.item) || (change == ItemSceneChange && data.window))
        RefreshLook();
}

void Widget::keyPressEvent(QKeyEvent* event)
{
    const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Other keys are left unaccepted, so Qt offers them to the parent item.
    event->setAccepted(isTab);
    if (isTab)
        MoveFocus(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
}

} // namespace orbisk
