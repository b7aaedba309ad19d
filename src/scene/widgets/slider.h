#pragma once

#include "scene/widgets/progress_bar.h"

namespace orbisk {

/// A value from 0 to 1 that the user drags, or steps with the arrow keys. 0 is at the left, or at the top.
class Slider : public ProgressBar {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(bool vertical MEMBER m_vertical NOTIFY verticalChanged)
    Q_PROPERTY(qreal handleLength MEMBER m_handleLength NOTIFY handleLengthChanged)
    Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY pointerChanged)
    Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY pointerChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    /// Makes `handler` the only listener of `OnChanged`.
    void SetChangeHandler(const Callback<float>& handler);

    void OnHover(bool isOver) override;

Q_SIGNALS:
    void verticalChanged();
    void handleLengthChanged();
    void pointerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qreal Along(QPointF point) const { return m_vertical ? point.y() : point.x(); }
    qreal Travel() const;

    qreal m_handleLength = 0;
    /// Where on the handle the pointer holds it.
    qreal m_grip = 0;
    bool m_vertical = false;
    bool m_hovered = false;
    bool m_pressed = false;
};

/// The slider of a `ScrollView`: 0 is the start of the content and 1 its end. Setting the value scrolls the view.
class ScrollBar : public Slider {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollBarBase)

public:
    using Slider::Slider;
};

} // namespace orbisk
