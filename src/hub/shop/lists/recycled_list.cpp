#include "hub/shop/lists/recycled_list.h"

#include "hub/shop/lists/rows_in_view.h"
#include "scene/widgets/scroll_view.h"

#include <cmath>

namespace orbisk {
namespace {

/// The height of the screen in portrait, in reference units.
constexpr qreal TALLEST_VIEW = 1280;

} // namespace

RowRecycler& RecycledList::Recycler()
{
    if (!m_recycler) {
        m_recycler = std::make_unique<RowRecycler>(_itemsCount, _itemHeight);
        m_recycler->FillRow = [this](int poolIndex, int) {
            SceneObject* row = m_rows.at(poolIndex).get();
            // A row not made yet is made where it comes into view, and else later, filled with its slot then.
            if (!row && m_recycler->HasPool() && IsInView(poolIndex))
                row = &MakeRow(poolIndex);
            else if (row) {
                FillOrDefer(poolIndex);
                Place(poolIndex);
            }
        };
        m_recycler->ActivateRow = [this](int poolIndex, bool active) {
            if (SceneObject* row = m_rows.at(poolIndex).get())
                row->SetActive(active);
        };
    }
    return *m_recycler;
}

void RecycledList::Start()
{
    // The owner may have filled the list already, while this object waited to start.
    if (!Recycler().HasPool())
        ResetRows(0);
    if (_scrollView) {
        _scrollView->OnScrolled.Add(this, &RecycledList::DrawRowsInView);
        connect(_scrollView.get(), &QQuickItem::heightChanged, this, &RecycledList::DrawRowsInView);
    }
}

void RecycledList::DrawRowsInView()
{
    for (const Ref<SceneObject>& row : m_rows) {
        if (row && _scrollView)
            DrawOnlyIfInView(*_scrollView, *row);
    }
}

void RecycledList::ResetRows(int count)
{
    RowRecycler& recycler = Recycler();
    if (!recycler.HasPool() && _scrollView) {
        // The pool is built once, so it is built for the tallest the view can get: the screen may turn to portrait.
        const qreal length = std::max(_scrollView->ViewLength(), TALLEST_VIEW);
        recycler.InitializePool(length);
        m_rows.resize(recycler.PoolSize());
        m_awaitingFill.assign(m_rows.size(), false);
        if (_rowsPerFrame <= 0)
            MakeMissingRows(recycler.PoolSize());
    }
    recycler.Reset(count);
    for (int i = 0; i < recycler.PoolSize(); ++i)
        Place(i);
    if (_scrollView) {
        _scrollView->SetContentLength(count * static_cast<qreal>(_itemHeight));
        _scrollView->ResetPosition();
        MakeMissingRows(0);
    }
}

void RecycledList::Update()
{
    if (!m_recycler || !_scrollView)
        return;
    MakeMissingRows(_rowsPerFrame);
    // The view may be laid out, or turned, after the rows were placed.
    if (!m_rows.empty() && m_rows.front() && m_rows.front()->width() != RowWidth()) {
        for (int i = 0; i < m_recycler->PoolSize(); ++i)
            Place(i);
    }
    const qreal offset = _scrollView->Offset();
    m_isLeaping = std::abs(offset - m_lastOffset) > _scrollView->ViewLength();
    if (_scrollView->Momentum() != 0)
        m_recycler->Recycle(offset, _scrollView->ViewLength());
    FillAwaitingRows();
    m_isLeaping = false;
    m_lastOffset = offset;
}

void RecycledList::FillOrDefer(int poolIndex)
{
    SceneObject* row = m_rows.at(poolIndex).get();
    if (!row)
        return;
    // The next frame may move as far again: a row beyond the view's reach would be filled for nobody to see.
    if (m_isLeaping && !IsInView(poolIndex, ROW_OVERHANG)) {
        m_awaitingFill[poolIndex] = true;
        return;
    }
    m_awaitingFill[poolIndex] = false;
    FillRow(*row, m_recycler->RowAt(poolIndex).id);
}

void RecycledList::FillAwaitingRows()
{
    for (int i = 0; i < std::ssize(m_awaitingFill); ++i) {
        if (m_awaitingFill[i])
            FillOrDefer(i);
    }
}

SceneObject& RecycledList::MakeRow(int poolIndex)
{
    SceneObject& row = Instantiate(_itemsPool, *_scrollView->content);
    m_rows.at(poolIndex) = &row;
    const RowRecycler::Row& state = m_recycler->RowAt(poolIndex);
    row.SetActive(state.active);
    m_awaitingFill.at(poolIndex) = false;
    if (state.active)
        FillRow(row, state.id);
    Place(poolIndex);
    return row;
}

bool RecycledList::IsInView(int poolIndex, qreal margin) const
{
    const RowRecycler::Row& row = m_recycler->RowAt(poolIndex);
    const qreal top = _scrollView->Offset() - margin;
    return row.active && row.top + _itemHeight > top && row.top < top + _scrollView->ViewLength() + 2 * margin;
}

void RecycledList::MakeMissingRows(int count)
{
    // The rows in view first, whatever the count: the view has been laid out or moved since they were due.
    for (int i = 0; i < std::ssize(m_rows); ++i) {
        if (!m_rows[i] && IsInView(i))
            MakeRow(i);
    }
    for (int i = 0; i < std::ssize(m_rows) && count > 0; ++i) {
        if (!m_rows[i]) {
            MakeRow(i);
            --count;
        }
    }
}

qreal RecycledList::RowWidth() const
{
    // The content is as wide as the view once it is laid out.
    const qreal content = _scrollView->content ? _scrollView->content->width() : 0;
    return content > 0 ? content : _scrollView->width();
}

void RecycledList::Place(int poolIndex)
{
    SceneObject* row = m_rows.at(poolIndex).get();
    if (!row || !_scrollView)
        return;
    row->setY(m_recycler->RowAt(poolIndex).top);
    row->setX(0);
    row->setWidth(RowWidth());
    row->setHeight(_itemHeight);
    DrawOnlyIfInView(*_scrollView, *row);
}

} // namespace orbisk
