/*
 * Keeps a fixed pool of rows spread over a longer run of slots by changing each row's slot and
 * top, never the pool's size once it is built. `Reset` must run after `InitializePool`, as it sets
 * the slot count and activates rows. From then on `Recycle` either shifts rows by whole pool
 * lengths through `Check` and `Replace`, or lays them all out again through `ReanchorIfLost`.
 */
#include "hub/shop/lists/row_recycler.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

void RowRecycler::InitializePool(double viewLength)
{
    if (m_hasPool)
        return;
    m_hasPool = true;
    // A view of 1280 with rows of 140 fits 10 (9.14 rounded up), so the pool gets 14 unless
    // `m_maxRows` is lower.
    const int fit = m_itemHeight > 0 ? static_cast<int>(std::ceil(viewLength / m_itemHeight)) : 0;
    m_rows.resize(static_cast<std::size_t>(std::clamp(fit + ITEMS_BUFFER, 0, std::max(m_maxRows, 0))));
    for (int i = 0; i < PoolSize(); ++i)
        m_rows[i] = {.id = i, .top = m_itemHeight * i, .active = false};
}

void RowRecycler::Reset(int slotCount)
{
    m_slotCount = std::max(slotCount, 0);
    for (int i = 0; i < PoolSize(); ++i) {
        Row& row = m_rows[i];
        row.id = i;
        row.top = m_itemHeight * i;
        const bool active = i < m_slotCount;
        if (row.active != active && ActivateRow)
            ActivateRow(i, active);
        // Set before `FillRow`, because the owner's callback reads the row's state back through
        // `RowAt`.
        row.active = active;
        if (active && FillRow)
            FillRow(i, i);
    }
}

int RowRecycler::PoolIndexOf(int slot) const
{
    const auto found = std::ranges::find(m_rows, slot, &Row::id);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

bool RowRecycler::IsVisible(const Row& row, double viewTop, double viewLength) const
{
    return row.active && row.top + m_itemHeight > viewTop && row.top < viewTop + viewLength;
}

void RowRecycler::Recycle(double viewTop, double viewLength)
{
    // With a row for every slot nothing needs to move. Past this line the slot count exceeds the
    // pool, which keeps the clamp's upper bound in `ReanchorIfLost` above 0.
    if (PoolSize() >= m_slotCount)
        return;
    if (ReanchorIfLost(viewTop, viewLength))
        return;
    for (int i = 0; i < PoolSize(); ++i) {
        if (!IsVisible(m_rows[i], viewTop, viewLength))
            Check(i, viewTop, viewLength);
    }
}

void RowRecycler::Check(int poolIndex, double viewTop, double viewLength)
{
    const int pool = PoolSize();
    const int id = m_rows[poolIndex].id;
    const auto visible = [&](int slot) {
        const int at = PoolIndexOf(slot);
        return at >= 0 && IsVisible(m_rows[at], viewTop, viewLength);
    };
    if (visible(id + 1)) {
        // Above the view: the rows beyond it go below.
        for (int slot = id - 2; slot >= 0; --slot) {
            const int at = PoolIndexOf(slot);
            if (at < 0)
                break;
            // With 14 rows of 140 and the view's top at 500, row 2 is hidden and row 3 visible, so
            // slot 0 becomes slot 14 and slot 1 stays as a spare.
            const int newSlot = slot + pool;
            if (newSlot < m_slotCount) {
                Replace(at, newSlot);
                max_data_index = newSlot;
                OnTopReplaceItem.Raise(newSlot, slot);
            }
        }
    }
    if (visible(id - 1)) {
        for (int slot = id + 2; slot < m_slotCount; ++slot) {
            const int at = PoolIndexOf(slot);
            if (at < 0)
                return;
            const int newSlot = slot - pool;
            if (newSlot >= 0) {
                Replace(at, newSlot);
                min_data_index = newSlot;
                OnBottomReplaceItem.Raise(newSlot, slot);
            }
        }
    }
}

void RowRecycler::Replace(int poolIndex, int newSlot)
{
    Row& row = m_rows[poolIndex];
    // The direction comes from the old id, so the top moves before the id is overwritten.
    row.top += (newSlot > row.id ? 1 : -1) * PoolSize() * m_itemHeight;
    row.id = newSlot;
    if (FillRow)
        FillRow(poolIndex, newSlot);
}

bool RowRecycler::ReanchorIfLost(double viewTop, double viewLength)
{
    const bool anyVisible =
        std::ranges::any_of(m_rows, [&](const Row& row) { return IsVisible(row, viewTop, viewLength); });
    if (anyVisible || m_itemHeight <= 0)
        return false;
    const int pool = PoolSize();
    // One row is kept above the view: a top of 7000 at pitch 140 gives slot 49, lowered if the
    // pool would run past the last slot.
    const int first = std::clamp(static_cast<int>(std::floor(viewTop / m_itemHeight)) - 1, 0, m_slotCount - pool);
    min_data_index = first;
    max_data_index = first + pool - 1;
    for (int i = 0; i < pool; ++i) {
        Row& row = m_rows[i];
        const int oldSlot = row.id;
        row.id = first + i;
        row.top = m_itemHeight * row.id;
        if (FillRow)
            FillRow(i, row.id);
        if (row.id != oldSlot)
            (row.id > oldSlot ? OnTopReplaceItem : OnBottomReplaceItem).Raise(row.id, oldSlot);
    }
    return true;
}

} // namespace orbisk
