#include "scene/widgets/graphic.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/pictures/sprite_atlas.h"
#include "scene/stage/scene.h"
#include "scene/stage/ui_root.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

namespace orbisk {
namespace {

// Pictures are drawn at the screen's own pixels, rounded up to a quarter pixel a unit, so that a window resized a
// little keeps them. Drawn finer, they only took memory and time: at twice the pixels a side, four times of each.
constexpr qreal DENSITY_STEP = 0.25;
constexpr qreal MOST_PIXELS_A_SIDE = 2048;

using SteadyClock = std::chrono::steady_clock;

/// Drawing pictures on the processor is most of the main thread's work in the frame that opens a page full of cards,
/// so each frame draws them for a few milliseconds and leaves the rest to the next ones; the first of a frame is always
/// drawn. The first frame after the start draws them all: it shows the whole scene.
class PictureBudget {
public:
    bool IsLeft()
    {
        const std::uint64_t frame = MainLoop::Instance().FrameCount();
        if (frame != m_frame) {
            m_frame = frame;
            m_spent = {};
        }
        return frame <= 1 || m_spent < PER_FRAME;
    }

    void Spend(SteadyClock::duration time) { m_spent += time; }

private:
    static constexpr SteadyClock::duration PER_FRAME = std::chrono::milliseconds(6);

    std::uint64_t m_frame = 0;
    SteadyClock::duration m_spent{};
};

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
    if (const auto scene = Runtime::Find<Scene>()) {
        connect(&scene->Root(), &QQuickItem::scaleChanged, this, [this] {
            if (!m_renderedSize.isEmpty() && ScreenDensity() != m_density)
                Redraw();
        });
    }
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

AtlasSprite Graphic::PictureShownAt(QSize /*shownPixels*/) const
{
    return Picture();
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

qreal Graphic::ScreenDensity() const
{
    const auto scene = Runtime::Find<Scene>();
    const qreal pixels = (scene ? scene->Root().scale() : 1) * (window() ? window()->devicePixelRatio() : 1);
    return std::max(DENSITY_STEP, std::ceil(pixels / DENSITY_STEP) * DENSITY_STEP);
}

PictureStyle Graphic::StyleFor(const AtlasSprite& picture) const
{
    const qreal density = std::min(m_density, MOST_PIXELS_A_SIDE / std::max({m_area.width(), m_area.height(), 1.0}));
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
    PictureBudget& budget = Runtime::Get<PictureBudget>();
    if (!budget.IsLeft()) {
        // Asked again after this frame's polish, for the next frame.
        QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);
        return;
    }
    m_isStale = false;
    m_density = ScreenDensity();
    const qreal shownDensity = std::min(m_density, MOST_PIXELS_A_SIDE / std::max({width(), height(), 1.0}));
    // Finding the picture counts too: a sprite shown larger than before is decoded again from its file.
    const auto start = SteadyClock::now();
    const AtlasSprite picture =
        PictureShownAt({int(std::ceil(width() * shownDensity)), int(std::ceil(height() * shownDensity))});
    m_area = AreaFor(picture);
    m_rendered = size().isEmpty() ? QImage() : RenderPicture(picture.image, StyleFor(picture));
    budget.Spend(SteadyClock::now() - start);
    m_renderedSize = m_rendered.size();
    m_isTextureStale = true;
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (m_renderedSize.isEmpty()) {
        delete node;
        return nullptr;
    }
    // The picture is kept only in the texture. A node that the scene graph dropped with its texture, as when the
    // window's graphics were lost, is drawn again on the main thread in the next frame.
    if (!node && m_rendered.isNull()) {
        QMetaObject::invokeMethod(this, &Graphic::Redraw, Qt::QueuedConnection);
        return nullptr;
    }
    // A node that stays, with a new texture, leaves the renderer's batches as they are. A node put in place of another
    // makes it rebuild them all, and each rebuild hands the vertex buffers out anew, which then only ever grow.
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        m_isTextureStale = true;
    }
    if (m_isTextureStale && !m_rendered.isNull()) {
        m_isTextureStale = false;
        std::unique_ptr<QSGTexture> previous(node->ownsTexture() ? node->texture() : nullptr);
        node->setOwnsTexture(false);
        node->setTexture(
            window()->createTextureFromImage(std::exchange(m_rendered, {}), QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
    }
    node->setSourceRect(QRectF(QPointF(), m_renderedSize));
    node->setRect(m_area);
    return node;
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before)
{
    Widget::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    // Drawing it anew may wait a few frames for its share of the time; until then the picture drawn before fills its
    // new place, rather than keeping its old size in the corner.
    if (!m_renderedSize.isEmpty()) {
        m_area = AreaFor(Picture());
        update();
    }
    Redraw();
}

} // namespace orbisk
