/*
 * Keeps a scrolling list populated with only the rows that meet the viewport. ReloadData measures
 * all cells into m_tops, a running sum with one entry more than there are cells, so cell i spans
 * m_tops[i] to m_tops[i + 1]. ShowCellsInSight searches those sums, moves rows that left sight to
 * m_recycled, then asks the Delegate for the missing ones. Update repeats that step when offset,
 * length or width changes; a change in the Delegate's data shows up only through ReloadData.
 */
#include "hub/accounts/sign_in/cell_scroller.h"

#include "scene/objects/scene_object.h"
#include "scene/widgets/scroll_view.h"

#include <algorithm>
#include <stdexcept>

namespace orbisk {

void CellScroller::OnCreate()
{
    if (!scrollView)
        scrollView = dynamic_cast<ScrollView*>(&Object());
    if (!scrollView)
        throw std::logic_error("CellScroller needs a scroll view");
}

ScrollView& CellScroller::View() const
{
    return *scrollView;
}

void CellScroller::ReloadData(qreal scrollPositionFactor)
{
    // The list is emptied before the events go out, so a handler that calls ActiveCellViews finds
    // none of the old views.
    for (const auto& cell : std::exchange(m_active, {}))
        if (cell)
            Recycle(*cell);
    // Must come before the offset is computed, which depends on the new content length.
    Measure();
    ScrollView& view = View();
    const qreal far = std::max(view.ContentLength() - view.ViewLength(), 0.0);
    view.SetOffset(std::clamp(scrollPositionFactor, 0.0, 1.0) * far);
    ShowCellsInSight();
}

void CellScroller::RefreshActiveCellViews()
{
    for (ScrollerCell* cell : ActiveCellViews())
        cell->RefreshCellView();
}

ScrollerCell* CellScroller::TakeRecycledCell()
{
    while (!m_recycled.empty()) {
        Ref<ScrollerCell> cell = m_recycled.back();
        m_recycled.pop_back();
        if (cell)
            return cell.get();
    }
    return nullptr;
}

std::vector<ScrollerCell*> CellScroller::ActiveCellViews() const
{
    std::vector<ScrollerCell*> cells;
    for (const auto& cell : m_active)
        if (cell)
            cells.push_back(cell.get());
    return cells;
}

void CellScroller::Measure()
{
    const int count = Delegate ? Delegate->GetNumberOfCells() : 0;
    m_tops.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int index = 0; index < count; ++index)
        m_tops[index + 1] = m_tops[index] + Delegate->GetCellViewSize(index);
    // No room is left after the last cell.
    View().SetContentLength(std::max(m_tops.back() - spacing, 0.0));
}

void CellScroller::Update()
{
    const ScrollView& view = View();
    if (view.Offset() != m_shownOffset || view.ViewLength() != m_shownLength || RowWidth() != m_shownWidth)
        ShowCellsInSight();
}

void CellScroller::ShowCellsInSight()
{
    const ScrollView& view = View();
    m_shownOffset = view.Offset();
    m_shownLength = view.ViewLength();
    m_shownWidth = RowWidth();
    const int count = static_cast<int>(m_tops.size()) - 1;
    // Cells whose span meets the view: from the one that holds its top edge to the one before its bottom edge.
    const auto top = std::upper_bound(m_tops.begin(), m_tops.end(), m_shownOffset);
    // With tops 0, 30, 60, 90, offset 30 and length 40, first is 1 and last is 2. A cell that only
    // touches an edge is left out: with length 30, last is 1.
    const int first = std::max(static_cast<int>(top - m_tops.begin()) - 1, 0);
    const auto bottom = std::lower_bound(m_tops.begin(), m_tops.end(), m_shownOffset + m_shownLength);
    const int last = std::min(static_cast<int>(bottom - m_tops.begin()) - 1, count - 1);
    m_start = last >= first ? first : -1;
    m_end = last >= first ? last : -1;

    // Before the first ReloadData m_tops is empty and count is -1, hence the clamp.
    std::vector<bool> shown(static_cast<std::size_t>(std::max(count, 0)), false);
    // Recycling comes before the loop below, so GetCellView can reuse these views in the same
    // pass.
    std::erase_if(m_active, [&](const Ref<ScrollerCell>& cell) {
        if (!cell)
            return true;
        const int index = cell->m_dataIndex;
        if (index >= first && index <= last) {
            shown[index] = true;
            return false;
        }
        Recycle(*cell);
        return true;
    });
    for (const auto& cell : m_active)
        if (cell)
            Place(*cell);
    if (!Delegate)
        return;
    for (int index = first; index <= last; ++index) {
        if (shown[index])
            continue;
        ScrollerCell& cell = Delegate->GetCellView(*this, index);
        // Place reads this index, so it is set first.
        cell.m_dataIndex = index;
        Place(cell);
        cell.Object().SetActive(true);
        m_active.emplace_back(&cell);
        CellViewVisibilityChanged.Raise(cell, true);
    }
}

void CellScroller::Recycle(ScrollerCell& cell)
{
    cell.Object().SetActive(false);
    m_recycled.emplace_back(&cell);
    CellViewVisibilityChanged.Raise(cell, false);
    // Cleared only after the event, whose handlers may still read the index.
    cell.m_dataIndex = -1;
}

void CellScroller::Place(ScrollerCell& cell) const
{
    const int index = cell.m_dataIndex;
    if (index < 0 || index + 1 >= static_cast<int>(m_tops.size()))
        return;
    SceneObject& row = cell.Object();
    row.setX(0);
    row.setY(m_tops[index]);
    row.setWidth(m_shownWidth);
    // A cell of size 40 with spacing 8 gets a row 32 high.
    row.setHeight(std::max(m_tops[index + 1] - m_tops[index] - spacing, 0.0));
}

qreal CellScroller::RowWidth() const
{
    const ScrollView& view = View();
    const qreal content = view.content ? view.content->width() : 0;
    // Falls back to the view's own width while the content is missing or has no width.
    return content > 0 ? content : view.width();
}

} // namespace orbisk
