/*
 * Shows a long run of items in lines of equally wide cells, with live objects only for the lines
 * in view and, unless the view leapt, one line beyond each end. Changes of count, content, width
 * or scroll offset lead to Layout(), which repeats Assign() and Measure() until line heights stop
 * moving or the passes run out. Line heights live in m_heights, where 0 means not measured, and
 * their running sums in the binary indexed tree m_sums, which must be rebuilt or adjusted whenever
 * a height changes. Cells are pooled: an index of -1 marks one that is spare.
 */
#include "hub/shop/lists/recycled_grid.h"

#include "hub/shop/lists/rows_in_view.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/settle_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orbisk {
namespace {

/// Lines arranged after a measure that moved them, in one frame at most; more would mean heights that never settle.
constexpr int MAX_PASSES = 4;

} // namespace

// Dropping each cell's index makes Layout() fill even those that stay in view, since an index may
// now stand for another item. The objects stay in the pool.
void RecycledGrid::Reset(int count)
{
    m_count = std::max(count, 0);
    for (Cell& cell : m_cells) {
        // Filled again below where it is still in view.
        m_cellsChanged = m_cellsChanged || cell.index >= 0;
        cell.index = -1;
    }
    ForgetHeights();
    Layout();
}

// Keeps the cells and the heights measured so far; a count below the present one changes nothing.
void RecycledGrid::Extend(int count)
{
    m_count = std::max(count, m_count);
    m_heights.resize(static_cast<std::size_t>(Lines()), 0);
    // Layout() compares only the size of m_heights, which already fits here, so without this the
    // tree would lack the new lines.
    SumHeights();
    Layout();
}

void RecycledGrid::Refill()
{
    for (Cell& cell : m_cells) {
        if (cell.index >= 0 && cell.object && FillCell) {
            FillCell(*cell.object, cell.index);
            // Forces a new measurement, as new content may have another height. The line keeps its
            // old height until then.
            cell.height = 0;
        }
    }
    Layout();
}

std::vector<SceneObject*> RecycledGrid::LiveCells() const
{
    std::vector<const Cell*> live;
    for (const Cell& cell : m_cells) {
        if (cell.index >= 0 && cell.object)
            live.push_back(&cell);
    }
    // Reuse leaves the pool in no particular order, so the cells are sorted by item.
    std::ranges::sort(live, {}, &Cell::index);
    std::vector<SceneObject*> objects;
    objects.reserve(live.size());
    for (const Cell* cell : live)
        objects.push_back(cell->object.get());
    return objects;
}

// The check for a negative index matters because -1 would otherwise match a spare cell.
SceneObject* RecycledGrid::CellOf(int index) const
{
    const auto found = std::ranges::find(m_cells, index, &Cell::index);
    return index >= 0 && found != m_cells.end() ? found->object.get() : nullptr;
}

int RecycledGrid::IndexOf(const QQuickItem& cell) const
{
    const auto found = std::ranges::find(m_cells, &cell, [](const Cell& each) { return each.object.get(); });
    return found != m_cells.end() ? found->index : -1;
}

// An index out of range goes to the nearest item. The first Layout() brings the line positions up
// to date before Top() is read, and the second fills the cells at the new offset.
void RecycledGrid::ScrollTo(int index)
{
    if (!scrollView || m_count == 0)
        return;
    Layout();
    const int line = std::clamp(index, 0, m_count - 1) / Columns();
    scrollView->SetOffset(Top(line));
    Layout();
}

void RecycledGrid::LateUpdate()
{
    if (m_isStale || CurrentShape() != m_shape)
        Layout();
}

QQuickItem* RecycledGrid::Parent() const
{
    if (cellParent)
        return cellParent.get();
    return scrollView ? scrollView->content.get() : nullptr;
}

RecycledGrid::Shape RecycledGrid::CurrentShape() const
{
    if (!scrollView || !Parent())
        return {};
    return {.offset = scrollView->Offset(),
            .viewLength = scrollView->ViewLength(),
            .width = Parent()->width(),
            .columns = Columns(),
            .spacing = m_spacing};
}

// Rounds up, so a last line that is partly filled counts: 7 items in 3 columns make (7 + 2) / 3 =
// 3 lines.
int RecycledGrid::Lines() const
{
    return (m_count + Columns() - 1) / Columns();
}

qreal RecycledGrid::LineHeight(int line) const
{
    if (m_heights.at(line) > 0)
        return m_heights[line];
    // The first line measured stands for all those not measured yet: an average would move them each time it changed.
    return m_firstMeasured > 0 ? m_firstMeasured : m_estimate;
}

// Spacing lies only between columns: a width of 320 with 3 columns and a spacing of 10 gives 330 /
// 3 - 10 = 100.
qreal RecycledGrid::CellWidth() const
{
    const qreal width = Parent() ? Parent()->width() : 0;
    return std::max((width + m_spacing) / Columns() - m_spacing, 0.0);
}

int RecycledGrid::LineAt(qreal y) const
{
    if (m_sums.empty())
        return 0;
    // Down the tree from its widest entry: the lines that end at or above `y` are skipped whole.
    const auto size = m_sums.size() - 1;
    std::size_t ended = 0;
    qreal left = y;
    for (std::size_t step = std::bit_floor(size); step > 0; step >>= 1) {
        ++m_linesVisited;
        if (ended + step <= size && m_sums[ended + step] <= left) {
            ended += step;
            left -= m_sums[ended];
        }
    }
    return static_cast<int>(ended);
}

qreal RecycledGrid::Top(int line) const
{
    qreal top = 0;
    for (auto at = static_cast<std::size_t>(line); at > 0; at &= at - 1) {
        ++m_linesVisited;
        top += m_sums[at];
    }
    return top;
}

qreal RecycledGrid::ContentLength() const
{
    const int lines = Lines();
    return lines > 0 ? Top(lines) - m_spacing : 0;
}

// m_firstMeasured must be cleared before SumHeights(), which reads it for every line without a
// height.
void RecycledGrid::ForgetHeights()
{
    m_heights.assign(static_cast<std::size_t>(Lines()), 0);
    m_firstMeasured = 0;
    for (Cell& cell : m_cells)
        cell.height = 0;
    SumHeights();
    m_isStale = true;
}

void RecycledGrid::SumHeights()
{
    const auto lines = static_cast<std::size_t>(Lines());
    m_sums.assign(lines + 1, 0);
    for (std::size_t at = 1; at <= lines; ++at) {
        ++m_linesVisited;
        // Adds rather than assigns, because smaller entries have already put their sums in here.
        m_sums[at] += LineHeight(static_cast<int>(at) - 1) + m_spacing;
        // Each entry adds itself to the one above it that covers it.
        if (const std::size_t above = at + (at & (~at + 1)); above <= lines)
            m_sums[above] += m_sums[at];
    }
}

void RecycledGrid::Grow(int line, qreal by)
{
    for (auto at = static_cast<std::size_t>(line) + 1; at < m_sums.size(); at += at & (~at + 1)) {
        ++m_linesVisited;
        m_sums[at] += by;
    }
}

void RecycledGrid::Layout()
{
    if (!scrollView || !Parent())
        return;
    const Shape shape = CurrentShape();
    // Another width wraps the texts anew, and other columns make other lines.
    if (shape.width != m_shape.width || shape.columns != m_shape.columns || shape.spacing != m_shape.spacing ||
        m_heights.size() != static_cast<std::size_t>(Lines()))
        ForgetHeights();
    // A view that has moved further than its length since the last layout finds none of its cells ready, and may
    // move as far again in the next frame: the lines beyond its ends wait until it moves less.
    const bool leapt = m_shape.viewLength > 0 && std::abs(shape.offset - m_shape.offset) > shape.viewLength;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const qreal length = ContentLength();
        if (length != scrollView->ContentLength())
            scrollView->SetContentLength(length);
        // A true result means that lines moved, so the range and the positions just used may no
        // longer fit the view.
        if (!Assign(leapt ? 0 : 1))
            break;
    }
    DrawCellsInView();
    // Read again rather than taken from `shape`, as Measure() may have shifted the offset; the old
    // value would look like a scroll in LateUpdate().
    m_shape = CurrentShape();
    // After a leap the next LateUpdate() lays out again even if the view rests, which brings in
    // the lines beyond its ends.
    m_isStale = leapt;
    // The flag is cleared before the event is raised, so a listener that causes another layout
    // does not raise the same change twice.
    if (std::exchange(m_cellsChanged, false))
        OnCellsChanged.Raise();
}

// Cells already holding an item in range are kept without a refill; the rest are spare and go to
// the items that lack one. Returns whether measuring moved any line.
bool RecycledGrid::Assign(int linesBeyond)
{
    QQuickItem& content = *Parent();
    const int lines = Lines();
    const int columns = Columns();
    const qreal padding = scrollView->property("padding").toReal();
    const qreal viewTop = scrollView->Offset() - padding;
    const qreal viewBottom = viewTop + scrollView->ViewLength();
    const int first = lines > 0 ? std::clamp(LineAt(viewTop) - linesBeyond, 0, lines - 1) : 0;
    const int last = lines > 0 ? std::clamp(LineAt(viewBottom) + linesBeyond, 0, lines - 1) : -1;
    const int begin = first * columns;
    const int end = std::min((last + 1) * columns, m_count);

    std::vector<bool> shown(static_cast<std::size_t>(std::max(end - begin, 0)), false);
    std::vector<std::size_t> spare;
    for (std::size_t at = 0; at < m_cells.size(); ++at) {
        Cell& cell = m_cells[at];
        if (cell.index >= begin && cell.index < end && cell.object)
            shown[cell.index - begin] = true;
        else
            spare.push_back(at);
    }
    for (int index = begin; index < end; ++index) {
        if (shown[index - begin])
            continue;
        std::size_t at = 0;
        if (!spare.empty()) {
            at = spare.back();
            spare.pop_back();
        } else {
            at = m_cells.size();
            m_cells.push_back({.object = &Instantiate(cellTemplate, content)});
        }
        Cell& cell = m_cells[at];
        if (!cell.object)
            continue;
        // Set before FillCell runs, so IndexOf() already gives the new item for this cell.
        cell.index = index;
        cell.height = 0;
        cell.object->SetActive(true);
        m_cellsChanged = true;
        if (FillCell)
            FillCell(*cell.object, index);
    }
    for (const std::size_t at : spare) {
        m_cellsChanged = m_cellsChanged || m_cells[at].index >= 0;
        m_cells[at].index = -1;
        if (m_cells[at].object)
            m_cells[at].object->SetActive(false);
    }
    // The width is applied before Measure(), because the height of wrapped text depends on it.
    const qreal width = CellWidth();
    for (const Cell& cell : m_cells) {
        if (cell.index < 0 || !cell.object)
            continue;
        cell.object->setWidth(width);
        cell.object->setX((cell.index % columns) * (width + m_spacing));
        cell.object->setY(Top(cell.index / columns));
    }
    return Measure(first, last, viewTop);
}

void RecycledGrid::DrawCellsInView()
{
    for (const Cell& cell : m_cells) {
        if (cell.index >= 0 && cell.object)
            DrawOnlyIfInView(*scrollView, *cell.object);
    }
}

// A line is as tall as its tallest cell, and a height of zero leaves it unmeasured. Growth above
// the view is added to the offset, so what is in view stays in place: a line there going from 80
// to 95 moves the offset by 15.
bool RecycledGrid::Measure(int firstLine, int lastLine, qreal viewTop)
{
    if (lastLine < firstLine)
        return false;
    const int columns = Columns();
    std::vector<qreal> tallest(static_cast<std::size_t>(lastLine - firstLine + 1), 0);
    for (Cell& cell : m_cells) {
        if (cell.index < 0 || !cell.object)
            continue;
        if (cell.height <= 0) {
            SettleLayout(*cell.object);
            cell.height = cell.object->height();
        }
        const int line = cell.index / columns;
        if (line >= firstLine && line <= lastLine)
            tallest[line - firstLine] = std::max(tallest[line - firstLine], cell.height);
    }
    bool moved = false;
    bool isFirst = false;
    qreal shift = 0;
    // The lines are counted anew once all of them are measured: which are above the view is seen as it was.
    std::vector<std::pair<int, qreal>> grown;
    for (int line = firstLine; line <= lastLine; ++line) {
        const qreal height = tallest[line - firstLine];
        if (height <= 0 || height == m_heights[line])
            continue;
        // Must be read before m_heights is overwritten, or the difference would always be zero.
        const qreal counted = LineHeight(line);
        const bool isAbove = Top(line + 1) <= viewTop;
        m_heights[line] = height;
        grown.emplace_back(line, height - counted);
        if (m_firstMeasured <= 0) {
            m_firstMeasured = height;
            // Every line not measured yet counts at this height from now on.
            isFirst = true;
            // The lines above the view that nobody has seen change their height with it.
            const auto unseenAbove = std::count(m_heights.begin(), m_heights.begin() + firstLine, 0.0);
            shift += static_cast<qreal>(unseenAbove) * (height - m_estimate);
            moved = true;
        }
        if (height != counted) {
            moved = true;
            if (isAbove)
                shift += height - counted;
        }
    }
    // Adjusting single lines is not enough here, since the unmeasured ones have changed their
    // assumed height too.
    if (isFirst) {
        SumHeights();
    } else {
        for (const auto& [line, by] : grown)
            Grow(line, by);
    }
    if (shift != 0) {
        // The length goes first, so that the shifted offset is set against the new content length.
        scrollView->SetContentLength(ContentLength());
        scrollView->SetOffset(scrollView->Offset() + shift);
    }
    return moved;
}

} // namespace orbisk
