/*
 * Drives a flickable along one axis and keeps a scroll bar in step with it. Moves made here go
 * through `MoveTo`, which clamps to the content length that `Measure` last stored, so the layout
 * has to be settled and measured before a position is computed. The flickable's change signals
 * then lead to `HandleMove`, which updates the bar and raises `OnScrolled`. Wheel steps only set a
 * target, which `Update` approaches frame by frame, and `UpdateLayout` measures again when a
 * watched row has changed.
 */
#include "scene/widgets/scroll_view.h"

#include "platform/runtime/main_loop.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/settle_layout.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

constexpr qreal UNITS_PER_WHEEL_STEP = 96;
// The time in which a wheel step covers about two thirds of its way.
constexpr Seconds WHEEL_EASING = 50ms;

bool IsShown(const QQuickItem& item)
{
    const auto* object = qobject_cast<const SceneObject*>(&item);
    return !object || object->IsActive();
}

} // namespace

void ScrollView::componentComplete()
{
    Widget::componentComplete();
    if (!flickable)
        return;
    connect(this, &ScrollView::horizontalChanged, this, &ScrollView::NoteContentChange);
    flickable->installEventFilter(this);
    // The flickable's class is private to Qt, so its own signals can only be named.
    connect(flickable, SIGNAL(contentXChanged()), this, SLOT(HandleMove()));
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(HandleMove()));
}

void ScrollView::OnCreate()
{
    scrollBar->OnChanged.AddFirst({this, &ScrollView::FollowBar});
}

qreal ScrollView::Offset() const
{
    return flickable->property(m_horizontal ? "contentX" : "contentY").toReal();
}

void ScrollView::MoveTo(qreal offset)
{
    flickable->setProperty(m_horizontal ? "contentX" : "contentY", std::clamp(offset, 0.0, MaxOffset()));
}

void ScrollView::SetOffset(qreal offset)
{
    // A wheel target left over would let `Update` pull the view away from the new offset.
    m_wheelTarget.reset();
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    SettleLayout(*content);
    Measure();
    MoveTo(offset);
    // Needed even if the offset stays the same: no move is signalled then, yet the bar's share may
    // differ with a new content length.
    UpdateBar();
}

void ScrollView::SetDragAmount(float amount)
{
    SettleLayout(*content);
    Measure();
    SetOffset(amount * MaxOffset());
}

void ScrollView::Reveal(QQuickItem* item)
{
    if (!item)
        return;
    UpdatePosition();
    const QRectF area = content->mapRectFromItem(item, item->boundingRect());
    const qreal start = m_horizontal ? area.left() : area.top();
    const qreal end = (m_horizontal ? area.right() : area.bottom()) + 2 * m_padding;
    // Example: a view of 300 at offset 100, padding 10, an item from 350 to 450. `end` is 470, so
    // the view goes to 170. For an item longer than the view, `start` wins and its beginning
    // shows.
    SetOffset(std::min(std::max(Offset(), end - ViewLength()), start));
}

qreal ScrollView::Momentum() const
{
    // Zero until something moves the view in this frame; the move of the last full frame stands in
    // until then.
    const qreal moveSinceLastFrame = Offset() - m_offsetAtLastFrame;
    return moveSinceLastFrame != 0 ? moveSinceLastFrame : m_lastFrameMove;
}

bool ScrollView::IsInView(const QQuickItem& item) const
{
    return boundingRect().intersects(mapRectFromItem(&item, item.boundingRect()));
}

void ScrollView::SetContentLength(std::optional<qreal> length)
{
    m_fixedLength = length;
    UpdatePosition();
}

void ScrollView::UpdatePosition()
{
    SettleLayout(*content);
    Measure();
    KeepWithinContent();
}

void ScrollView::KeepWithinContent()
{
    // While it is moving, the view may be past the end on its spring, and clamping would cut that
    // short.
    if (Offset() > MaxOffset() && !flickable->property("moving").toBool())
        MoveTo(MaxOffset());
    UpdateBar();
}

qreal ScrollView::FarEdgeWithin(const QQuickItem& item)
{
    // Each measuring walks the same rows again; without this their connections would pile up.
    constexpr auto once = Qt::UniqueConnection;
    connect(&item, &QQuickItem::childrenChanged, this, &ScrollView::NoteContentChange, once);
    qreal edge = 0;
    for (const QQuickItem* child : item.childItems()) {
        // A hidden row is watched too, since showing it lengthens the content.
        if (const auto* object = qobject_cast<const SceneObject*>(child))
            connect(object, &SceneObject::activeChanged, this, &ScrollView::NoteContentChange, once);
        if (!IsShown(*child))
            continue;
        connect(child, m_horizontal ? &QQuickItem::xChanged : &QQuickItem::yChanged, this,
                &ScrollView::NoteContentChange, once);
        connect(child, m_horizontal ? &QQuickItem::widthChanged : &QQuickItem::heightChanged, this,
                &ScrollView::NoteContentChange, once);
        qreal length = m_horizontal ? child->width() : child->height();
        // A sizeless holder, or a grid whose rows were moved by hand, reaches as far as its children do.
        if (length == 0 || qobject_cast<const Grid*>(child))
            length = std::max(length, FarEdgeWithin(*child));
        // Example: a sizeless holder at 120, whose one row sits at 10 and is 30 long, reaches to
        // 160.
        edge = std::max(edge, (m_horizontal ? child->x() : child->y()) + length);
    }
    return edge;
}

void ScrollView::Measure()
{
    m_contentChanged = false;
    if (!m_fixedLength)
        ++m_contentWalks;
    Assign(m_contentLength, m_fixedLength ? *m_fixedLength : FarEdgeWithin(*content),
           &ScrollView::contentLengthChanged);
}

void ScrollView::HandleMove()
{
    if (IsDestroyed())
        return;
    UpdateBar();
    Notify(OnScrolled);
}

void ScrollView::UpdateBar()
{
    // Stored before the bar is set, so that `FollowBar` recognises the value coming back and does
    // not scroll again.
    m_barValue = MaxOffset() > 0 ? static_cast<float>(std::clamp(Offset() / MaxOffset(), 0.0, 1.0)) : 0;
    scrollBar->SetValue(m_barValue);
}

void ScrollView::FollowBar(float value)
{
    if (value != m_barValue)
        SetDragAmount(value);
}

void ScrollView::FollowFocus()
{
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    // Acts only when the focus changes, so the user can scroll away from a focused field.
    if (std::exchange(m_lastFocused, focused) != focused && focused && content->isAncestorOf(focused))
        Reveal(Enclosing(focused));
}

void ScrollView::Update()
{
    if (!m_wheelTarget)
        return;
    const qreal target = std::min(*m_wheelTarget, MaxOffset());
    // The rest shrinks by a share that depends on elapsed time, not on the number of frames: of 96
    // units, about 35 are left after 50 ms.
    const qreal left = (target - Offset()) * std::exp(-MainLoop::Instance().UnscaledDeltaTime() / WHEEL_EASING);
    if (std::abs(left) < 1 || flickable->property("dragging").toBool())
        m_wheelTarget.reset();
    MoveTo(std::abs(left) < 1 ? target : target - left);
}

void ScrollView::UpdateLayout()
{
    if (isVisible()) {
        // Walking every row each frame would cost a long page its scrolling.
        if (m_contentChanged)
            Measure();
        KeepWithinContent();
        FollowFocus();
    }
    m_lastFrameMove = Offset() - std::exchange(m_offsetAtLastFrame, Offset());
}

bool ScrollView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    // Qt turns the wheel into a flick, whose length is hard to predict; a step here is always the same distance.
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    const qreal steps =
        (m_horizontal && turn.x() != 0 ? turn.x() : turn.y()) / qreal(QWheelEvent::DefaultDeltasPerStep);
    event->setAccepted(MaxOffset() > 0);
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    // Builds on a target still pending, so quick steps add up: two steps from 0 aim at 192,
    // however far the first has got.
    m_wheelTarget = std::clamp(m_wheelTarget.value_or(Offset()) - steps * UNITS_PER_WHEEL_STEP, 0.0, MaxOffset());
    return true;
}

} // namespace orbisk
