#include "scene/widgets/modal.h"

#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace orbisk {
namespace {

void ClickIfShown(Button* button)
{
    if (button && button->isVisible())
        button->Click();
}

/// Whether `item` draws in front of `modal`: the first pair of their ancestors that are siblings decides, by z and
/// then by order.
bool IsInFront(const QQuickItem& item, const QQuickItem& modal)
{
    std::vector<const QQuickItem*> modalLine;
    for (const QQuickItem* each = &modal; each; each = each->parentItem())
        modalLine.push_back(each);
    for (const QQuickItem* each = &item; each && each->parentItem(); each = each->parentItem()) {
        const QQuickItem* parent = each->parentItem();
        const auto found = std::ranges::find(modalLine, parent);
        if (found == modalLine.end())
            continue;
        if (found == modalLine.begin())
            return false;
        const QQuickItem* sibling = *(found - 1);
        if (each == sibling)
            return false;
        if (each->z() != sibling->z())
            return each->z() > sibling->z();
        const QList<QQuickItem*> order = parent->childItems();
        return order.indexOf(const_cast<QQuickItem*>(each)) > order.indexOf(const_cast<QQuickItem*>(sibling));
    }
    return false;
}

} // namespace

Modal::Modal(QQuickItem* parent) : ClickCatcher(parent)
{
    // A field within that gives up the keyboard then leaves it here, where Return and Escape still work.
    setFlag(ItemIsFocusScope);
}

void Modal::Start()
{
    for (QQuickItem* above = parentItem(); above && !m_panel; above = above->parentItem())
        m_panel = qobject_cast<Panel*>(above);
    if (m_panel)
        connect(m_panel, &Panel::takesInputChanged, this, &Modal::FollowPanelInput);
    if (isVisible())
        TakeKeyboard();
}

void Modal::FollowPanelInput()
{
    if (!isVisible() || IsDestroyed())
        return;
    if (m_panel && m_panel->TakesInput())
        TakeKeyboard();
    else
        ReturnKeyboard();
}

void Modal::itemChange(ItemChange change, const ItemChangeData& data)
{
    ClickCatcher::itemChange(change, data);
    if (change != ItemVisibleHasChanged || IsDestroyed())
        return;
    if (data.boolValue) {
        m_cameUpAt = Clock::Instance().Elapsed();
        TakeKeyboard();
    } else {
        ReturnKeyboard();
    }
}

void Modal::TakeKeyboard()
{
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (!window() || focused == this || isAncestorOf(focused))
        return;
    // What shows in front of it keeps the keyboard: a busy panel under an open form must not take its typing.
    if (focused && IsInFront(*focused, *this))
        return;
    m_focusedBefore = focused;
    if (QQuickItem* leftOver = scopedFocusItem())
        leftOver->setFocus(false);
    forceActiveFocus();
}

void Modal::ReturnKeyboard()
{
    const QPointer<QQuickItem> before = std::exchange(m_focusedBefore, nullptr);
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (before && before->isVisible() && (focused == this || isAncestorOf(focused)))
        before->forceActiveFocus();
}

void Modal::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) {
        ClickCatcher::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
        ClickIfShown(key == Qt::Key_Escape ? cancelButton : defaultButton);
        if (key == Qt::Key_Escape)
            Q_EMIT escaped();
    }
}

} // namespace orbisk
