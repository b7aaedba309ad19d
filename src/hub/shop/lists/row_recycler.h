#pragma once

#include "platform/runtime/event.h"

#include <vector>

namespace orbisk {

/// The bookkeeping of a recycled row list: a small pool of rows over many data slots, each row showing the slot of its
/// `id`. Rows stand at a fixed pitch, slot 0 at the top; offsets grow downwards, in the list's own units.
///
/// `Recycle` runs once a frame while the view moves. A row that has left the view at one end, and whose neighbour is
/// still in view, sends the rows beyond it a whole pool height to the other end. A jump that leaves no row in view
/// (the scroll bar dragged far, the wheel spun hard) lays the whole pool out again around the view. No state besides
/// ids and places; the owner fills the rows through `FillRow`. Main thread only.
class RowRecycler {
public:
    struct Row {
        int id = 0;
        double top = 0;
        bool active = false;
    };

    /// After a row was taken from above the view to below it: (new slot, old slot).
    Event<int, int> OnTopReplaceItem;
    /// After a row was taken from below the view to above it: (new slot, old slot).
    Event<int, int> OnBottomReplaceItem;
    /// The row at this pool index now shows this slot. Set by the owner.
    std::function<void(int poolIndex, int slot)> FillRow;
    /// The row at this pool index is shown or hidden. Set by the owner.
    std::function<void(int poolIndex, bool active)> ActivateRow;

    static constexpr int ITEMS_BUFFER = 4;

    RowRecycler(int maxRows, double itemHeight) : m_maxRows(maxRows), m_itemHeight(itemHeight) {}

    /// Rows enough for a view this long and a few more, at most `maxRows`. Once.
    void InitializePool(double viewLength);
    bool HasPool() const { return m_hasPool; }
    int PoolSize() const { return static_cast<int>(m_rows.size()); }
    const Row& RowAt(int poolIndex) const { return m_rows.at(poolIndex); }

    int SlotCount() const { return m_slotCount; }
    /// Every row back to the top for this many slots; rows beyond the count are hidden.
    void Reset(int slotCount);

    /// One frame's check for a view whose top is at `viewTop`.
    void Recycle(double viewTop, double viewLength);

    /// The first pool index whose row shows this slot, or -1.
    int PoolIndexOf(int slot) const;

    int min_data_index = 0;
    int max_data_index = 0;

private:
    bool IsVisible(const Row& row, double viewTop, double viewLength) const;
    void Check(int poolIndex, double viewTop, double viewLength);
    void Replace(int poolIndex, int newSlot);
    bool ReanchorIfLost(double viewTop, double viewLength);

    int m_maxRows;
    double m_itemHeight;
    bool m_hasPool = false;
    int m_slotCount = 0;
    std::vector<Row> m_rows;
};

} // namespace orbisk
