#pragma once

#include "scene/widgets/slider.h"

namespace orbisk {

/// A clipped view that scrolls along one axis: by dragging with momentum, by the wheel, by its bar, and after the
/// keyboard focus. Rows need nothing of their own to be dragged by. `ScrollView` in QML gives it its parts.
///
/// Offsets count from the start of the content, in reference units, and grow towards its end.
class ScrollView : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY horizontalChanged)
    Q_PROPERTY(qreal padding MEMBER m_padding NOTIFY paddingChanged)
    Q_PROPERTY(qreal contentLength READ ContentLength NOTIFY contentLengthChanged)
    Q_PROPERTY(bool spring MEMBER m_spring NOTIFY springChanged)

public:
    using Widget::Widget;

    /// After every move, whatever caused it.
    Event<> OnScrolled;

    /// The parent of what scrolls.
    WIDGET_PART(SceneObject, content)
    WIDGET_PART(ScrollBar, scrollBar)

    qreal Offset() const;
    /// Stops any motion, and keeps within the content.
    void SetOffset(qreal offset);
    /// The same as a share: 0 is the start and 1 the end.
    void SetDragAmount(float amount);
    Q_INVOKABLE void ResetPosition() { SetOffset(0); }
    /// Scrolls as little as it takes to show `item`.
    Q_INVOKABLE void Reveal(QQuickItem* item);

    /// How far the view has moved in the last frame, by any means; 0 at rest.
    qreal Momentum() const;
    /// Whether the content can be pulled past its ends and springs back.
    void SetSpring(bool spring) { Assign(m_spring, spring, &ScrollView::springChanged); }

    /// The height of the visible part, or its width in a horizontal view.
    qreal ViewLength() const { return m_horizontal ? width() : height(); }
    bool IsInView(const QQuickItem& item) const;

    qreal ContentLength() const { return m_contentLength; }
    /// For a list that holds only the rows on screen: the length of all its rows. Null measures the children again.
    void SetContentLength(std::optional<qreal> length);
    /// Measures the content now, brings the view back within it and updates the bar. Every frame does so anyway, once
    /// a row has moved, grown, shrunk, come or gone.
    void UpdatePosition();
    /// How many times the rows have been walked to measure them: once per change, not once per frame.
    int ContentWalks() const { return m_contentWalks; }

Q_SIGNALS:
    void horizontalChanged();
    void paddingChanged();
    void contentLengthChanged();
    void springChanged();

protected:
    void componentComplete() override;
    void OnCreate() override;
    void Update() override;
    void UpdateLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AUTHORED_REF(QQuickItem, flickable)

    qreal MaxOffset() const { return std::max(m_contentLength + 2 * m_padding - ViewLength(), 0.0); }
    /// Also watches what it measured, so that the next frame measures again only after a change.
    qreal FarEdgeWithin(const QQuickItem& item);
    void Measure();
    Q_SLOT void NoteContentChange() { m_contentChanged = true; }
    void KeepWithinContent();
    void MoveTo(qreal offset);
    Q_SLOT void HandleMove();
    void UpdateBar();
    void FollowBar(float value);
    void FollowFocus();

    std::optional<qreal> m_fixedLength;
    std::optional<qreal> m_wheelTarget;
    QPointer<QQuickItem> m_lastFocused;
    qreal m_contentLength = 0;
    qreal m_padding = 0;
    qreal m_offsetAtLastFrame = 0;
    qreal m_lastFrameMove = 0;
    float m_barValue = 0;
    int m_contentWalks = 0;
    bool m_horizontal = false;
    bool m_spring = true;
    bool m_contentChanged = true;
};

} // namespace orbisk
