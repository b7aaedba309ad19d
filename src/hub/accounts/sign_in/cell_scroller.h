#pragma once

#include "scene/objects/component.h"
#include "scene/objects/ref.h"

#include <vector>

namespace orbisk {

class CellScroller;
class ScrollView;

/// One recycled view of a `CellScroller`: the scroller tells it which cell it shows.
class ScrollerCell : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The cell it shows, or -1 while it waits to be used again.
    int DataIndex() const { return m_dataIndex; }
    /// Asked by `CellScroller::RefreshActiveCellViews` to show its cell's data again.
    virtual void RefreshCellView() {}

private:
    friend class CellScroller;
    int m_dataIndex = -1;
};

/// What a `CellScroller` shows: how many cells, how tall each is, and a view for one of them.
class CellScrollerSource {
public:
    virtual int GetNumberOfCells() const = 0;
    virtual qreal GetCellViewSize(int dataIndex) const = 0;
    /// A view for the cell, made or taken from `CellScroller::TakeRecycledCell`.
    virtual ScrollerCell& GetCellView(CellScroller& scroller, int dataIndex) = 0;

protected:
    ~CellScrollerSource() = default;
};

/// A long list inside a scroll view that holds views only for the cells in sight. A cell that scrolls out gives its
/// view back, and the next cell that scrolls in takes it; each change is reported, hidden cells first. Cells are
/// placed one under the other in the view's content. Main thread only; the source must outlive the scroller's use.
class CellScroller : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By default, the scroll view that it is written in.
    AUTHORED_REF(ScrollView, scrollView)
    /// The part of each cell's size left empty below its view.
    AUTHORED(qreal, spacing, 0)

    CellScrollerSource* Delegate = nullptr;
    /// A view came into sight (true) or left it (false); a view that leaves still tells its old index.
    Event<ScrollerCell&, bool> CellViewVisibilityChanged;

    /// Forgets every view in sight, measures all cells again and scrolls to `scrollPositionFactor` (0 the start,
    /// 1 the end).
    void ReloadData(qreal scrollPositionFactor = 0);
    /// Lets each view in sight show its data again, without changing which cells are in sight.
    void RefreshActiveCellViews();
    /// The first and the last cell in sight, or -1.
    int StartDataIndex() const { return m_start; }
    int EndDataIndex() const { return m_end; }
    /// A view that left sight, ready for another cell, or null.
    ScrollerCell* TakeRecycledCell();
    /// The views in sight, in no particular order.
    std::vector<ScrollerCell*> ActiveCellViews() const;

private:
    void OnCreate() override;
    void Update() override;
    ScrollView& View() const;
    void Measure();
    void ShowCellsInSight();
    void Recycle(ScrollerCell& cell);
    void Place(ScrollerCell& cell) const;
    qreal RowWidth() const;

    std::vector<qreal> m_tops;
    std::vector<Ref<ScrollerCell>> m_active;
    std::vector<Ref<ScrollerCell>> m_recycled;
    int m_start = -1;
    int m_end = -1;
    qreal m_shownOffset = -1;
    qreal m_shownLength = -1;
    qreal m_shownWidth = -1;
};

} // namespace orbisk
