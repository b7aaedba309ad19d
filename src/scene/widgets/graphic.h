#pragma once

#include "scene/pictures/picture.h"
#include "scene/widgets/widget.h"

namespace orbisk {

struct AtlasSprite;

/// What `Sprite` and `Texture` share: a picture, multiplied by the widget's colour, that can be flipped, rounded and
/// partly filled. `size` sets the natural width and height at once.
class Graphic : public Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use a Sprite or a Texture")
    Q_PROPERTY(qreal size READ implicitWidth WRITE SetNaturalSize NOTIFY implicitWidthChanged)
    Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY styleChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY styleChanged)
    Q_PROPERTY(bool flipHorizontally MEMBER m_flipHorizontally NOTIFY styleChanged)
    Q_PROPERTY(bool flipVertically MEMBER m_flipVertically NOTIFY styleChanged)
    Q_PROPERTY(Fill fill MEMBER m_fill NOTIFY styleChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY styleChanged)
    Q_PROPERTY(bool fillReversed MEMBER m_fillReversed NOTIFY styleChanged)

public:
    /// What happens when picture and widget differ in shape. A picture with a border always stretches.
    enum class Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    Q_ENUM(Fill)

    explicit Graphic(QQuickItem* parent = nullptr);

    void SetFlip(bool horizontally, bool vertically);
    bool IsFlippedVertically() const { return m_flipVertically; }

    /// The share of the picture that shows, from 0 to 1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool IsFillReversed() const { return m_fillReversed; }
    void SetFillReversed(bool reversed) { Assign(m_fillReversed, reversed, &Graphic::styleChanged); }

    /// Of the picture itself; empty without one.
    QSize PixelSize() const;
    /// Pixels of the screen to a unit of the scene, rounded up to a step.
    qreal ScreenDensity() const;

Q_SIGNALS:
    void styleChanged();

protected:
    /// What to draw; its image may be null. Call `Redraw` when the answer changes.
    virtual AtlasSprite Picture() const = 0;
    /// What to draw over `shownPixels`, the pixels of the screen that the widget covers; `Picture` unless the picture
    /// is kept at the size it is shown.
    virtual AtlasSprite PictureShownAt(QSize shownPixels) const;
    void Redraw();

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void SetNaturalSize(qreal size) { setImplicitSize(size, size); }
    QRectF AreaFor(const AtlasSprite& picture) const;
    PictureStyle StyleFor(const AtlasSprite& picture) const;

    /// Drawn by `updatePolish` and held only until the node's texture is made of it.
    QImage m_rendered;
    /// What the node's texture holds: of the last picture drawn, and null once there is nothing to show.
    QSize m_renderedSize;
    QRectF m_area;
    /// Of the last picture drawn.
    qreal m_density = 1;
    qreal m_radius = 0;
    float m_fillAmount = 1;
    Fit m_fit = Fit::Contain;
    Fill m_fill = Fill::Horizontal;
    bool m_fillReversed = false;
    bool m_flipHorizontally = false;
    bool m_flipVertically = false;
    bool m_isStale = false;
    /// The node's texture is not yet of `m_rendered`.
    bool m_isTextureStale = false;
};

} // namespace orbisk
