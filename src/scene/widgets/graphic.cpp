#include "scene/widgets/graphic.h"

#include "scene/pictures/sprite_atlas.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <memory>

namespace orbisk {
namespace {

// Two pixels to a unit stay sharp from a small window up to a large screen, so a resize needs no new picture.
constexpr qreal PIXELS_PER_UNIT = 2;
constexpr qreal MOST_PIXELS_A_SIDE = 2048;

QRectF CenteredIn(const QRectF& outer, QSizeF size)
{
    QRectF inner({}, size);
    inner.moveCenter(outer.center());
    return inner;
}

} // namespace

Graphic::Graphic(QQuickItem* parent) : Widget(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Graphic::styleChanged, this, &Graphic::Redraw);
    connect(this, &Widget::colorChanged, this, &Graphic::Redraw);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (m_isStale)
            polish();
    });
}

void Graphic::SetFlip(bool horizontally, bool vertically)
{
    Assign(m_flipHorizontally, horizontally, &Graphic::styleChanged);
    Assign(m_flipVertically, vertically, &Graphic::styleChanged);
}

void Graphic::SetFillAmount(float amount)
{
    Assign(m_fillAmount, amount > 0 ? std::min(amount, 1.0F) : 0, &Graphic::styleChanged);
}

QSize Graphic::PixelSize() const
{
    return Picture().image.size();
}

void Graphic::Redraw()
{
    m_isStale = true;
    if (isVisible())
        polish();
}

QRectF Graphic::AreaFor(const AtlasSprite& picture) const
{
    if (m_fit != Fit::Contain || !picture.border.isNull())
        return boundingRect();
    return CenteredIn(boundingRect(), QSizeF(picture.image.size()).scaled(size(), Qt::KeepAspectRatio));
}

PictureStyle Graphic::StyleFor(const AtlasSprite& picture) const
{
    const qreal density = std::min(PIXELS_PER_UNIT * (window() ? window()->devicePixelRatio() : 1),
                                   MOST_PIXELS_A_SIDE / std::max({m_area.width(), m_area.height(), 1.0}));
    const QRectF whole = picture.image.rect();
    const bool crops = m_fit == Fit::Cover && picture.border.isNull();
    return {
        .size = (m_area.size() * density).toSize(),
        .source = crops ? CenteredIn(whole, size().scaled(whole.size(), Qt::KeepAspectRatio)).toRect() : QRect(),
        .border = picture.border,
        .borderScale = density,
        .tint = Color(),
        .cornerRadius = m_radius * density,
        .flipHorizontally = m_flipHorizontally,
        .flipVertically = m_flipVertically,
        .fill = {static_cast<PictureFill::Shape>(m_fill), m_fillAmount, m_fillReversed},
    };
}

void Graphic::updatePolish()
{
    if (!m_isStale || !isVisible())
        return;
    m_isStale = false;
    const AtlasSprite picture = Picture();
    m_area = AreaFor(picture);
    m_rendered = size().isEmpty() ? QImage() : RenderPicture(picture.image, StyleFor(picture));
    m_isTextureStale = true;
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_rendered.isNull()) {
        delete node;
        return nullptr;
    }
    // A node that stays, with a new texture, leaves the renderer's batches as they are. A node put in place of another
    // makes it rebuild them all, and each rebuild hands the vertex buffers out anew, which then only ever grow.
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        m_isTextureStale = true;
    }
    if (m_isTextureStale) {
        m_isTextureStale = false;
        std::unique_ptr<QSGTexture> previous(node->ownsTexture() ? node->texture() : nullptr);
        node->setOwnsTexture(false);
        node->setTexture(window()->createTextureFromImage(m_rendered, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
    }
    node->setSourceRect(m_rendered.rect());
    node->setRect(m_area);
    return node;
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

} // namespace orbisk
