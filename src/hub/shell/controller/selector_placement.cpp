/*
 * Works out where a drop-down list opens next to a widget and opens the shared selector there.
 * Lengths in UI units become shares of the screen, which the selector takes as its anchors
 * together with the current filter parameters.
 */
#include "hub/shell/controller/selector_placement.h"

#include "hub/content/selector/selector_filters.h"
#include "hub/shell/banner_manager.h"
#include "scene/layout/coordinates.h"
#include "scene/stage/scene.h"

#include <algorithm>

namespace orbisk {
namespace {

constexpr qreal LIST_WIDTH = 300;
constexpr qreal ROW_HEIGHT = 50;

// Limits the share to between 0 and 1, so a length greater than the screen counts as the whole of
// it.
float ShareOf(qreal length, qreal whole)
{
    return static_cast<float>(std::clamp(length / whole, 0.0, 1.0));
}

} // namespace

OmniSelector::AnchorPreset PlaceHubSelector(QRectF widget, QSizeF screen, std::size_t rows)
{
    const float left = ShareOf(widget.center().x(), screen.width()) - ShareOf(widget.width() / 2, screen.width());
    const float top = ShareOf(widget.center().y(), screen.height()) + ShareOf(widget.height() / 2, screen.height());
    OmniSelector::AnchorPreset preset;
    preset.LeftAnchorPointOffset = left;
    preset.RightAnchorPointOffset = left + ShareOf(LIST_WIDTH, screen.width());
    preset.TopAnchorPointOffset = top;
    preset.BottomAnchorPointOffset = top - ShareOf(ROW_HEIGHT * static_cast<qreal>(rows), screen.height());
    return preset;
}

QQmlComponent* BannerManager::GetFilterItemTemplate() const
{
    const OmniSelector* selector = OmniSelector::Instance();
    return selector ? selector->RowTemplate.get() : nullptr;
}

// Does nothing if either the selector or the filter manager is absent.
void BannerManager::CreateOmniSelector(const QQuickItem& parent_widget,
                                       std::vector<std::shared_ptr<SelectorItemData>> items)
{
    OmniSelector* selector = OmniSelector::Instance();
    const FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    if (!selector || !filters)
        return;
    // The row count is read here, before `items` is moved into the selector below; afterwards the
    // vector's size could no longer be relied on.
    const OmniSelector::AnchorPreset preset =
        PlaceHubSelector(WorldBounds(parent_widget), Scene::Instance().Root().size(), items.size());
    selector->Create(filters->ParamsAt(preset), std::move(items));
    selector->Open();
}

} // namespace orbisk
