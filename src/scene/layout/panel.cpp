#include "scene/layout/panel.h"

#include <utility>

namespace orbisk {

Panel::Panel(QQuickItem* parent) : SceneObject(parent)
{
    connect(this, &QQuickItem::opacityChanged, this, &Panel::RefreshVisibility);
}

bool Panel::IsInView(const QQuickItem& item) const
{
    return !clip() || boundingRect().intersects(mapRectFromItem(&item, item.boundingRect()));
}

void Panel::SetTakesInput(bool takesInput)
{
    if (std::exchange(m_takesInput, takesInput) == takesInput)
        return;
    // Qt looks inside an item that clips only where the item contains the point, which it now never does.
    if (!takesInput) {
        m_clipsWhenTakingInput = clip();
        setClip(true);
    } else {
        setClip(m_clipsWhenTakingInput);
    }
    // A modal within hands the keyboard back to where it came from, before what is left is taken.
    Q_EMIT takesInputChanged();
    if (!takesInput)
        ReleaseKeyboard();
}

bool Panel::contains(const QPointF& point) const
{
    return m_takesInput && SceneObject::contains(point);
}

} // namespace orbisk
