#include "scene/input/hit_test.h"

#include "scene/layout/coordinates.h"
#include "scene/layout/panel.h"
#include "scene/objects/scene_object.h"

#include <QQuickWindow>

#include <optional>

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

struct InPlaceOf {
    /// What takes the pointer at the place where an item is looked for, if anything.
    QQuickItem* taker = nullptr;
    /// What the taker has to be or lie within for the item to count as reached: the item, or the view that it is
    /// scrolled out of.
    const QQuickItem* target = nullptr;

    bool Reaches() const { return taker && (taker == target || target->isAncestorOf(taker)); }
};

/// None where `item` is hidden, switched off or in a panel on its way out.
std::optional<InPlaceOf> LookInPlaceOf(const QQuickItem& item)
{
    if (!item.isVisible() || !item.isEnabled() || !item.window())
        return std::nullopt;
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (const auto* panel = qobject_cast<const Panel*>(above); panel && !panel->TakesInput())
            return std::nullopt;
    }
    // What is scrolled away is looked for at the middle of the view that shows it once it has the keyboard.
    const QQuickItem* target = &item;
    QPointF middle = item.mapToScene(item.boundingRect().center());
    while (const QQuickItem* clipper = ClippedAwayBy(*target, middle)) {
        target = clipper;
        middle = clipper->mapToScene(clipper->boundingRect().center());
    }
    return InPlaceOf{FrontmostTaker(*item.window()->contentItem(), middle), target};
}

} // namespace

bool IsReachable(const QQuickItem& item)
{
    const std::optional<InPlaceOf> place = LookInPlaceOf(item);
    return place && place->Reaches();
}

bool MayKeepKeyboard(const QQuickItem& item)
{
    const std::optional<InPlaceOf> place = LookInPlaceOf(item);
    if (!place)
        return false;
    // Where nothing in front takes the pointer, nothing covers it either.
    if (!place->taker || place->Reaches() || place->taker->isAncestorOf(place->target))
        return true;
    const SceneObject* over = SceneObject::Enclosing(place->taker);
    return over && over->KeepsInputFocus();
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
