#pragma once

#include "scene/widgets/widget.h"

namespace orbisk {

/// Lays out its active children in rows, from the top left, and takes the size that they need.
///
/// It follows changes of its width, its children and their sizes before the next frame is drawn. A list that moves
/// its own rows sets `automatic: false`; the grid then only keeps their widths, and arranges on `Reposition`.
/// Its pivot is the middle of its top edge, so a full-width row i of height h is at the local position (0, -h(i + ½)).
/// A scaled child takes the room of its scaled size, and is expected to scale about its top left corner.
class Grid : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// 0 puts all children in one row.
    Q_PROPERTY(int columns MEMBER m_columns NOTIFY columnsChanged)
    /// In place of `columns`: as many stretched columns of at least this width as fit.
    Q_PROPERTY(qreal minCellWidth MEMBER m_minCellWidth NOTIFY rulesChanged)
    /// Whether the columns share the grid's width, and give theirs to the children.
    Q_PROPERTY(bool stretch MEMBER m_stretch NOTIFY rulesChanged)
    /// 0 takes each child's own width, and each row's tallest child.
    Q_PROPERTY(qreal cellWidth MEMBER m_cellWidth NOTIFY rulesChanged)
    Q_PROPERTY(qreal cellHeight MEMBER m_cellHeight NOTIFY rulesChanged)
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY spacingChanged)
    /// Whether a row that is narrower than the grid stands in its middle.
    Q_PROPERTY(bool centered MEMBER m_centered NOTIFY rulesChanged)
    /// By object name, in place of the children's order.
    Q_PROPERTY(bool sortByName MEMBER m_sortByName NOTIFY rulesChanged)
    Q_PROPERTY(bool automatic MEMBER m_automatic NOTIFY rulesChanged)

public:
    explicit Grid(QQuickItem* parent = nullptr);

    /// After each `Reposition` and `RepositionLater`, but not after the grid's own adjustments.
    Event<> OnRepositioned;

    void Reposition();
    /// In this frame's layout step, or the next one in which the grid is active.
    void RepositionLater() { m_isRepositionDue = true; }

    int Columns() const;
    void SetAutomatic(bool automatic) { Assign(m_automatic, automatic, &Grid::rulesChanged); }

    /// The active children, in the order in which they are laid out.
    std::vector<SceneObject*> Cells() const;

Q_SIGNALS:
    // Columns and spacing have signals of their own, so that the other rules may be bound to them.
    void columnsChanged();
    void spacingChanged();
    void rulesChanged();

protected:
    void StretchOneColumn();

    void UpdateLayout() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Invalidate();
    void Arrange(bool moveCells);
    /// Returns the size of the row.
    QSizeF PlaceRow(std::span<SceneObject* const> row, qreal top) const;

    qreal m_minCellWidth = 0;
    qreal m_cellWidth = 0;
    qreal m_cellHeight = 0;
    qreal m_spacing = 0;
    int m_columns = 0;
    bool m_stretch = false;
    bool m_centered = false;
    bool m_sortByName = false;
    bool m_automatic = true;
    bool m_isStale = false;
    bool m_isArranging = false;
    bool m_isRepositionDue = false;
};

/// A grid that starts as a list: one column, as wide as the table.
class Table : public Grid {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Table(QQuickItem* parent = nullptr) : Grid(parent) { StretchOneColumn(); }
};

} // namespace orbisk
