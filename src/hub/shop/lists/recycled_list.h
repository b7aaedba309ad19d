#pragma once

#include "hub/shop/lists/row_recycler.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"

namespace orbisk {

class ScrollView;

/// A long list in a scroll view with a small pool of rows from a template, placed in the view's content. Wheel, bar and
/// drag all move the view, and each frame of motion recycles. The pool is built for the tallest view, and only its
/// rows in view are drawn. In a frame in which the view has moved further than its length, only the rows in or near
/// it are filled; the others are placed, and filled once the view moves less or comes to them. A derived list holds
/// the data. Main thread only.
class RecycledList : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The most rows the pool may hold.
    AUTHORED(int, _itemsCount, 30)
    AUTHORED(float, _itemHeight, 140)
    AUTHORED_TEMPLATE(_itemsPool)
    AUTHORED_REF(ScrollView, _scrollView)
    /// When above 0, the pool is made this many rows a frame, the rows in view at once; else all at once. A row is a
    /// tree of items, and a pool for the tallest view made in one frame holds the page up for several.
    AUTHORED(int, _rowsPerFrame, 0)

    Event<int, int>& OnTopReplaceItem() { return Recycler().OnTopReplaceItem; }
    Event<int, int>& OnBottomReplaceItem() { return Recycler().OnBottomReplaceItem; }
    int min_data_index() const { return m_recycler ? m_recycler->min_data_index : 0; }
    int max_data_index() const { return m_recycler ? m_recycler->max_data_index : 0; }
    int PoolSize() const { return m_recycler ? m_recycler->PoolSize() : 0; }
    /// The pool's rows; null for a row not made yet.
    const std::vector<Ref<SceneObject>>& Rows() const { return m_rows; }
    /// Whether the row at a pool index still shows what it showed before it was moved to its slot.
    bool IsAwaitingFill(int poolIndex) const
    {
        return poolIndex >= 0 && poolIndex < std::ssize(m_awaitingFill) && m_awaitingFill[poolIndex];
    }

protected:
    void Start() override;
    void Update() override;

    RowRecycler& Recycler();
    /// Builds the pool, if that has not happened, and lays it out for `count` slots from the top.
    void ResetRows(int count);
    /// The row at a pool index shows a slot.
    virtual void FillRow(SceneObject& row, int slot) = 0;

private:
    void Place(int poolIndex);
    /// Makes the row at a pool index, shown or hidden as the pool has it and filled with its slot.
    SceneObject& MakeRow(int poolIndex);
    bool IsInView(int poolIndex, qreal margin = 0) const;
    /// Fills the row at a pool index with its slot, now or, while the view leaps, once it moves less.
    void FillOrDefer(int poolIndex);
    void FillAwaitingRows();
    void MakeMissingRows(int count);
    void DrawRowsInView();
    qreal RowWidth() const;

    std::unique_ptr<RowRecycler> m_recycler;
    std::vector<Ref<SceneObject>> m_rows;
    std::vector<bool> m_awaitingFill;
    /// Set while this frame's recycling follows a view that has moved further than its length.
    bool m_isLeaping = false;
    qreal m_lastOffset = 0;
};

/// The list over entries of one type, shown by rows with `Initialize(entry, id)` and `UpdateInfo(entry)`.
template <class Entry, class Row>
class RecycledListOf : public RecycledList {
public:
    using EntryPtr = std::shared_ptr<Entry>;

    /// As many empty slots, from the top.
    void AddByCount(int count)
    {
        m_data.assign(static_cast<std::size_t>(std::max(count, 0)), nullptr);
        ResetRows(count);
    }
    /// No slots; the rows keep what they showed until the next count.
    void ClearData()
    {
        m_data.clear();
        ResetRows(0);
    }
    int SlotCount() const { return static_cast<int>(m_data.size()); }
    bool IsUpdatedByIndex(int index) const { return index >= 0 && index < SlotCount() && m_data[index]; }
    /// A slot outside the data is ignored: a page may hold more than the count that the first page announced.
    void UpdateDataByIndex(const EntryPtr& entry, int index)
    {
        if (index < 0 || index >= SlotCount())
            return;
        m_data[index] = entry;
        // A row still waiting for its slot takes the entry when it is filled.
        const int at = Recycler().PoolIndexOf(index);
        if (Row* row = at >= 0 && !IsAwaitingFill(at) ? RowAt(at) : nullptr)
            row->UpdateInfo(entry);
    }
    Row* RowAt(int poolIndex) const
    {
        SceneObject* row = poolIndex >= 0 && poolIndex < std::ssize(Rows()) ? Rows()[poolIndex].get() : nullptr;
        return row ? row->FindComponent<Row>() : nullptr;
    }

protected:
    void FillRow(SceneObject& row, int slot) override
    {
        if (Row* shown = row.FindComponent<Row>())
            shown->Initialize(slot < SlotCount() ? m_data[slot] : nullptr, slot);
    }

    std::vector<EntryPtr> m_data;
};

} // namespace orbisk
