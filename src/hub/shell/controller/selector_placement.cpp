#include "hub/shell/controller/selector_placement.h"

#include "scene/layout/coordinates.h"
#include "scene/stage/scene.h"
#include "scene/stage/ui_root.h"

namespace orbisk {
namespace {

constexpr qreal LIST_WIDTH = 300;
constexpr qreal ROW_HEIGHT = 50;

float ShareOf(qreal length, qreal whole)
{
    return static_cast<float>(std::clamp(length / whole, 0.0, 1.0));
}

} // namespace

SelectorPlacement PlaceSelectorAt(const QQuickItem& widget, std::size_t rows)
{
    const QSizeF screen = Scene::Instance().Root().size();
    const qreal scale = screen.height() / UiRoot::LANDSCAPE_HEIGHT;
    const QRectF bounds = WorldBounds(widget);

    const float left =
        ShareOf(bounds.center().x(), screen.width()) - ShareOf(scale * bounds.width() / 2, screen.width());
    const float top =
        ShareOf(bounds.center().y(), screen.height()) + ShareOf(scale * bounds.height() / 2, screen.height());
    return {.left = left,
            .right = left + ShareOf(scale * LIST_WIDTH, screen.width()),
            .top = top,
            .bottom = top - ShareOf(scale * ROW_HEIGHT * static_cast<qreal>(rows), screen.height())};
}

} // namespace orbisk
