#include "scene/layout/panel.h"

namespace orbisk {

Panel::Panel(QQuickItem* parent) : SceneObject(parent)
{
    connect(this, &QQuickItem::opacityChanged, this, &Panel::RefreshVisibility);
}

bool Panel::IsInView(const QQuickItem& item) const
{
    return !clip() || boundingRect().intersects(mapRectFromItem(&item, item.boundingRect()));
}

} // namespace orbisk
