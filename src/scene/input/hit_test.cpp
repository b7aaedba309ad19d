#include "scene/input/hit_test.h"

#include "scene/layout/coordinates.h"
#include "scene/layout/panel.h"
#include "scene/objects/scene_object.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

bool TakesPointer(const QQuickItem& item)
{
    // Every Text asks for the mouse, in case it holds a link.
    return item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
}

QQuickItem* FrontmostTaker(QQuickItem& item, QPointF inWindow)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const auto isInside = [&] { return item.contains(item.mapFromScene(inWindow)); };
    if (item.clip() && !isInside())
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::views::reverse(children)) {
        if (QQuickItem* taker = FrontmostTaker(*child, inWindow))
            return taker;
    }
    return TakesPointer(item) && isInside() ? &item : nullptr;
}

/// The innermost clipping item around `item` that `inWindow` lies outside of, or null.
const QQuickItem* ClippedAwayBy(const QQuickItem& item, QPointF inWindow)
{
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !above->contains(above->mapFromScene(inWindow)))
            return above;
    }
    return nullptr;
}

} // namespace

bool IsReachable(const QQuickItem& item)
{
    if (!item.isVisible() || !item.isEnabled() || !item.window())
        return false;
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (const auto* panel = qobject_cast<const Panel*>(above); panel && !panel->TakesInput())
            return false;
    }
    // What is scrolled away is looked for at the middle of the view that shows it once it has the keyboard.
    const QQuickItem* target = &item;
    QPointF middle = item.mapToScene(item.boundingRect().center());
    while (const QQuickItem* clipper = ClippedAwayBy(*target, middle)) {
        target = clipper;
        middle = clipper->mapToScene(clipper->boundingRect().center());
    }
    QQuickItem* taker = FrontmostTaker(*item.window()->contentItem(), middle);
    return taker && (taker == target || target->isAncestorOf(taker));
}

QQuickItem* NextReachableInFocusChain(QQuickItem& from, bool forward, const QQuickItem* within)
{
    QQuickItem* next = &from;
    for (QSet<QQuickItem*> seen; next && !seen.contains(next);) {
        seen.insert(next);
        next = next->nextItemInFocusChain(forward);
        if (next && next != &from && (!within || within->isAncestorOf(next)) && IsReachable(*next))
            return next;
    }
    return nullptr;
}

SceneObject* HitTest(QQuickItem& root, QPointF worldPoint)
{
    return SceneObject::Enclosing(FrontmostTaker(root, root.mapToScene(FromWorld(root, worldPoint))));
}

QQuickItem* FocusedTextInput(const QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? focused : nullptr;
}

} // namespace orbisk
