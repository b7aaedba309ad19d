#include "scene/input/hit_test.h"

#include "scene/layout/coordinates.h"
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

} // namespace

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
