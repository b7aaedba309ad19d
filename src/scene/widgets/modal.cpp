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

/// The dialogs in view, so that one that closes can hand the keyboard to the front one of the rest.
std::vector<QPointer<Modal>>& Shown()
{
    static std::vector<QPointer<Modal>> shown;
    return shown;
}

} // namespace

Modal::Modal(QQuickItem* parent) : ClickCatcher(parent)
{
    // A field within that gives up the keyboard then leaves it here, where Return and Escape still work.
    setFlag(ItemIsFocusScope);
}

Modal::~Modal()
{
    std::erase(Shown(), this);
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
    std::erase_if(Shown(), [this](const QPointer<Modal>& each) { return !each || each == this; });
    if (data.boolValue) {
        Shown().emplace_back(this);
        m_cameUpAt = Clock::Instance().Elapsed();
        TakeKeyboard();
    } else {
        ReturnKeyboard();
    }
}

bool Modal::HoldsInput() const
{
    return isVisible() && !IsDestroyed() && window() && (!m_panel || m_panel->TakesInput());
}

Modal* Modal::FrontOfOthers() const
{
    Modal* front = nullptr;
    for (Modal* each : Shown()) {
        if (each && each != this && each->window() == window() && each->HoldsInput() &&
            (!front || IsInFront(*each, *front)))
            front = each;
    }
    return front;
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
    Seize();
}

void Modal::Seize()
{
    if (QQuickItem* leftOver = scopedFocusItem())
        leftOver->setFocus(false);
    forceActiveFocus();
}

void Modal::ReturnKeyboard()
{
    const QPointer<QQuickItem> before = std::exchange(m_focusedBefore, nullptr);
    QQuickWindow* shownIn = window();
    const QQuickItem* focused = shownIn ? shownIn->activeFocusItem() : nullptr;
    const bool nowhere = !focused || (shownIn && focused == shownIn->contentItem());
    if (!nowhere && focused != this && !isAncestorOf(focused))
        return;
    // What had the keyboard before may have closed since, or lie behind a dialog that came up meanwhile and waited
    // for this one to go: the front dialog still in view has it then. A control that lost the keyboard to the router
    // is left to it.
    Modal* front = FrontOfOthers();
    const bool beforeInReach =
        before && before->isVisible() &&
        (!front || front == before.data() || front->isAncestorOf(before) || IsInFront(*before, *front));
    if (!nowhere && beforeInReach)
        before->forceActiveFocus();
    else if (front)
        front->Seize();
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
