#include "scene/widgets/modal.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

void ClickIfShown(Button* button)
{
    if (button && button->isVisible())
        button->Click();
}

} // namespace

Modal::Modal(QQuickItem* parent) : ClickCatcher(parent)
{
    // A field within that gives up the keyboard then leaves it here, where Return and Escape still work.
    setFlag(ItemIsFocusScope);
}

void Modal::Start()
{
    if (isVisible())
        TakeKeyboard();
}

void Modal::itemChange(ItemChange change, const ItemChangeData& data)
{
    ClickCatcher::itemChange(change, data);
    if (change != ItemVisibleHasChanged || IsDestroyed())
        return;
    if (data.boolValue)
        TakeKeyboard();
    else
        ReturnKeyboard();
}

void Modal::TakeKeyboard()
{
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (!window() || focused == this || isAncestorOf(focused))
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
