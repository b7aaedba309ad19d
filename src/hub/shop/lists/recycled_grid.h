#pragma once

#include "scene/objects/component.h"
#include "scene/objects/templates.h"

#include "platform/runtime/event.h"

#include <functional>

namespace orbisk {

class ScrollView;

/// A long grid of cells from one template in a scroll view's content: only the lines in view and one beyond each end
/// have cells, which the owner fills from its entries as the view moves. Entries run left to right, then down.
///
/// A line is as tall as its tallest cell, measured when it is first shown; a line not shown yet counts as the first
/// line that was, or as `estimatedHeight` before any was. When a line above the view turns out taller or shorter,
/// the view moves with it, so that what the pupil looks at stays put. Nothing here walks the entries or the lines in a
/// frame: the lines' heights are summed in a tree, so that a line's top, or the line at a height, takes a few steps
/// whatever their number, and a frame costs the cells in view. Only those in or near it are drawn. A frame in which the
/// view has moved further than its length fills only the lines in view, and the lines beyond its ends follow in the
/// first frame that it moves less. Main thread only.
class RecycledGrid : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER m_columns)
    Q_PROPERTY(qreal spacing MEMBER m_spacing)
    Q_PROPERTY(qreal estimatedHeight MEMBER m_estimate)

public:
    AUTHORED_TEMPLATE(cellTemplate)
    AUTHORED_REF(ScrollView, scrollView)
    /// Where the cells go, at the top of the scroll view's content and as wide; the content itself when unset.
    AUTHORED_REF(QQuickItem, cellParent)

    /// Shows the entry at this index in the cell. Set by the owner, before the first `Reset`.
    std::function<void(SceneObject& cell, int index)> FillCell;
    /// After the cells that show entries have changed.
    Event<> OnCellsChanged;

    /// The entries are new: `count` of them, every cell filled again, every line measured again. The view keeps its
    /// offset as far as the new length allows.
    void Reset(int count);
    /// The same entries, changed: the cells in view are filled again.
    void Refill();
    /// More entries after the others, `count` in all: what is in view and the lines measured stay as they are.
    void Extend(int count);

    int Count() const { return m_count; }
    int Columns() const { return std::max(m_columns, 1); }
    /// Every cell made so far, shown or not.
    int PoolSize() const { return static_cast<int>(m_cells.size()); }
    /// The cells that show an entry, by entry.
    std::vector<SceneObject*> LiveCells() const;
    /// The cell that shows this entry, or null.
    SceneObject* CellOf(int index) const;
    /// The entry that this cell shows, or -1.
    int IndexOf(const QQuickItem& cell) const;
    /// Moves the view so that the entry's line is at its top, or as near as the length allows.
    void ScrollTo(int index);
    /// How many steps reading and summing the lines' heights have taken so far: a few for each cell in view in a frame,
    /// however many entries there are, and one for every line only when the entries or the width are new.
    std::size_t LinesVisited() const { return m_linesVisited; }

protected:
    void LateUpdate() override;

private:
    struct Cell {
        Ref<SceneObject> object;
        int index = -1;
        /// As measured since it was last filled; 0 before.
        qreal height = 0;
    };
    struct Shape {
        qreal offset = 0;
        qreal viewLength = 0;
        qreal width = 0;
        int columns = 0;
        qreal spacing = 0;
        bool operator==(const Shape&) const = default;
    };

    QQuickItem* Parent() const;
    Shape CurrentShape() const;
    int Lines() const;
    qreal LineHeight(int line) const;
    qreal CellWidth() const;
    /// The first line whose bottom is below `y`, spacing included; `Lines()` when there is none.
    int LineAt(qreal y) const;
    /// Where the line starts; `Top(Lines())` is the end of the content, spacing included.
    qreal Top(int line) const;
    qreal ContentLength() const;
    void ForgetHeights();
    /// Sums every line's height again, as when the entries are new or the lines not measured yet count otherwise.
    void SumHeights();
    /// A line counted `by` taller than it was.
    void Grow(int line, qreal by);
    void Layout();
    /// Gives the lines in view, and as many beyond each end, their cells; returns whether a line measured differently
    /// than it was counted.
    bool Assign(int linesBeyond);
    bool Measure(int firstLine, int lastLine, qreal viewTop);
    /// The cells of the lines beyond each end are filled, so that a slow scroll finds them ready, but not drawn.
    void DrawCellsInView();

    std::vector<Cell> m_cells;
    /// Measured heights, 0 where not measured yet.
    std::vector<qreal> m_heights;
    /// Each line's height and spacing, summed as a binary indexed tree: entry `i` holds the lines from `i - (i & -i)`
    /// up to `i - 1`.
    std::vector<qreal> m_sums;
    mutable std::size_t m_linesVisited = 0;
    /// The height of the first line measured, which every line not measured yet is counted at.
    qreal m_firstMeasured = 0;
    int m_count = 0;
    int m_columns = 1;
    qreal m_spacing = 0;
    qreal m_estimate = 100;
    Shape m_shape;
    bool m_isStale = true;
    bool m_cellsChanged = false;
};

} // namespace orbisk
