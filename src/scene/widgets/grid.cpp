/*
 * Places the active children in rows and derives the grid's implicit size from them. Changes to
 * rules, width or children mark the layout stale and ask for a polish; Arrange then sizes and
 * settles the cells, and PlaceRow positions them a row at a time. Reposition does the same at
 * once, whether or not the grid is automatic.
 */
#include "scene/widgets/grid.h"

#include "scene/widgets/settle_layout.h"

#include <QScopedValueRollback>

namespace orbisk {

Grid::Grid(QQuickItem* parent) : Widget(parent)
{
    setTransformOrigin(Top);
    for (const auto changed : {&Grid::columnsChanged, &Grid::spacingChanged, &Grid::rulesChanged})
        connect(this, changed, this, &Grid::Invalidate);
    connect(this, &QQuickItem::widthChanged, this, &Grid::Invalidate);
}

void Grid::StretchOneColumn()
{
    m_columns = 1;
    m_stretch = true;
}

int Grid::Columns() const
{
    // n columns need n widths and n - 1 gaps, hence one spacing added on both sides: width 320,
    // spacing 10 and minimum 100 give 330 / 110 = 3.
    if (m_minCellWidth > 0)
        return std::max(static_cast<int>((width() + m_spacing) / (m_minCellWidth + m_spacing)), 1);
    return m_columns;
}

std::vector<SceneObject*> Grid::Cells() const
{
    std::vector<SceneObject*> cells;
    for (QQuickItem* child : childItems()) {
        if (auto* cell = qobject_cast<SceneObject*>(child); cell && cell->IsActive())
            cells.push_back(cell);
    }
    if (m_sortByName)
        std::ranges::stable_sort(cells, {}, &QObject::objectName);
    return cells;
}

void Grid::Reposition()
{
    // Cleared first, so that a RepositionLater from a handler of OnRepositioned is kept for the
    // next layout step.
    m_isRepositionDue = false;
    Arrange(true);
    OnRepositioned.Raise();
}

void Grid::Arrange(bool moveCells)
{
    // Resizing a cell emits signals that lead to Invalidate; without this flag the grid would mark
    // itself stale by its own work.
    const QScopedValueRollback arranging(m_isArranging, true);
    m_isStale = false;
    const std::vector<SceneObject*> cells = Cells();
    // This is 0 when there are no cells and no column count, but then neither loop below runs, so
    // nothing divides or steps by it.
    const std::size_t columns = Columns() > 0 ? Columns() : cells.size();
    const bool stretches = m_stretch || m_minCellWidth > 0;
    for (SceneObject* cell : cells) {
        // The reverse of the sum in Columns: width 320, spacing 10 and 3 columns give 330 / 3 - 10
        // = 100.
        if (stretches)
            cell->setWidth(std::max((width() + m_spacing) / static_cast<qreal>(columns) - m_spacing, 0.0));
        SettleLayout(*cell);
    }
    if (!moveCells)
        return;

    QSizeF extent(0, 0);
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        const qreal top = first == 0 ? 0 : extent.height() + m_spacing;
        const QSizeF row = PlaceRow(std::span(cells).subspan(first, std::min(columns, cells.size() - first)), top);
        extent = {std::max(extent.width(), row.width()), top + row.height()};
    }
    // Stretched cells take their width from the grid, so their extent is not fed back into its
    // implicit width.
    setImplicitSize(stretches ? implicitWidth() : extent.width(), extent.height());
}

QSizeF Grid::PlaceRow(std::span<SceneObject* const> row, qreal top) const
{
    const auto shown = [](const SceneObject* cell) { return cell->size() * cell->scale(); };
    const auto pitch = [&](const SceneObject* cell) {
        return (m_cellWidth > 0 ? m_cellWidth : shown(cell).width()) + m_spacing;
    };
    // Each pitch includes a gap, so starting at minus one gap cancels the surplus: two cells of
    // 100 with spacing 10 give -10 + 110 + 110 = 210.
    QSizeF size(-m_spacing, 0);
    for (const SceneObject* cell : row)
        size = {size.width() + pitch(cell),
                std::max(size.height(), m_cellHeight > 0 ? m_cellHeight : shown(cell).height())};

    // Without an explicit width the grid's width follows the implicit size that Arrange has yet to
    // set, so there is nothing to centre in.
    qreal left = m_centered && widthValid() ? (width() - size.width()) / 2 : 0;
    for (SceneObject* cell : row) {
        const bool isInFixedCell = m_cellHeight > 0;
        cell->setPosition({left + (pitch(cell) - m_spacing - shown(cell).width()) / 2,
                           top + (isInFixedCell ? (m_cellHeight - shown(cell).height()) / 2 : 0)});
        left += pitch(cell);
    }
    return size;
}

void Grid::Invalidate()
{
    if (m_isArranging)
        return;
    m_isStale = true;
    polish();
}

void Grid::UpdateLayout()
{
    // A due Reposition moves the cells even if the grid is not automatic, and clears the stale
    // mark as well.
    if (m_isRepositionDue)
        Reposition();
    else
        updatePolish();
}

void Grid::updatePolish()
{
    if (m_isStale)
        Arrange(m_automatic);
}

void Grid::itemChange(ItemChange change, const ItemChangeData& data)
{
    Widget::itemChange(change, data);
    if (change == ItemChildRemovedChange) {
        // A child that lives on under another parent must no longer mark this grid stale.
        data.item->disconnect(this);
        Invalidate();
    } else if (change == ItemChildAddedChange) {
        if (auto* cell = qobject_cast<SceneObject*>(data.item))
            connect(cell, &SceneObject::activeChanged, this, &Grid::Invalidate);
        connect(data.item, &QObject::objectNameChanged, this, &Grid::Invalidate);
        connect(data.item, &QQuickItem::widthChanged, this, &Grid::Invalidate);
        connect(data.item, &QQuickItem::heightChanged, this, &Grid::Invalidate);
        connect(data.item, &QQuickItem::scaleChanged, this, &Grid::Invalidate);
        Invalidate();
    }
}

} // namespace orbisk
