#include "scene/widgets/shadow_frame.h"

#include "platform/runtime/runtime.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace orbisk {
namespace {

/// The texture of each picture, one a window, made and let go on the render thread: a window whose graphics go lets
/// its textures go with them, as it does the nodes that drew them.
class FrameTextures {
public:
    QSGTexture* For(QQuickWindow& window, const QString& source, const QImage& picture)
    {
        const std::scoped_lock lock(m_lock);
        if (QPointer<QQuickWindow>& watched = m_watched[&window]; !watched) {
            watched = &window;
            std::weak_ptr<FrameTextures> self = Runtime::GetShared<FrameTextures>();
            QObject::connect(
                &window, &QQuickWindow::sceneGraphInvalidated, &window,
                [self, window = &window] {
                    if (const auto textures = self.lock())
                        textures->Forget(*window);
                },
                Qt::DirectConnection);
        }
        std::unique_ptr<QSGTexture>& texture = m_windows[&window][source];
        if (!texture)
            texture.reset(window.createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
        return texture.get();
    }

private:
    void Forget(QQuickWindow& window)
    {
        const std::scoped_lock lock(m_lock);
        m_windows.erase(&window);
    }

    std::mutex m_lock;
    std::map<QQuickWindow*, std::map<QString, std::unique_ptr<QSGTexture>>> m_windows;
    /// The windows heard from once their graphics go; a window made later at the same address is not among them.
    std::map<QQuickWindow*, QPointer<QQuickWindow>> m_watched;
};

/// The picture of each source, decoded once for every frame that draws it: a page holds a shadow under each of its
/// cards. Main thread only.
class FramePictures {
public:
    const QImage& For(const QString& source)
    {
        const auto [place, isNew] = m_pictures.try_emplace(source);
        if (isNew) {
            const QUrl address(source);
            const QString file = address.scheme() == "qrc" ? ":" + address.path() : source;
            // Read by the decoder its name tells, so that no other installed decoder is loaded to guess at it.
            QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
            reader.setAutoDetectImageFormat(false);
            place->second = reader.read();
        }
        return place->second;
    }

private:
    std::map<QString, QImage> m_pictures;
};

/// Where the four lines of a stretched nine-part picture fall along one side.
std::array<float, 4> Lines(float length, float border)
{
    const float edge = std::min(border, length / 2);
    return {0, edge, length - edge, length};
}

} // namespace

ShadowFrame::ShadowFrame(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ShadowFrame::shapeChanged, this, &QQuickItem::update);
}

void ShadowFrame::SetSource(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_picture = Runtime::Get<FramePictures>().For(source);
    update();
    Q_EMIT sourceChanged();
}

void ShadowFrame::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* ShadowFrame::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    // One image node a part, all of one texture: every renderer draws those, and batches them.
    QSGNode* parts = old ? old : new QSGNode;
    const int count = m_hollow ? 8 : 9;
    while (parts->childCount() > count) {
        QSGNode* last = parts->lastChild();
        parts->removeChildNode(last);
        delete last;
    }
    while (parts->childCount() < count) {
        QSGImageNode* part = window()->createImageNode();
        part->setFiltering(QSGTexture::Linear);
        part->setOwnsTexture(false);
        parts->appendChildNode(part);
    }
    QSGTexture* texture = Runtime::Get<FrameTextures>().For(*window(), m_source, m_picture);
    const auto border = static_cast<float>(m_border);
    const std::array<float, 4> xs = Lines(static_cast<float>(width()), border);
    const std::array<float, 4> ys = Lines(static_cast<float>(height()), border);
    const std::array<float, 4> us = Lines(static_cast<float>(m_picture.width()), border);
    const std::array<float, 4> vs = Lines(static_cast<float>(m_picture.height()), border);
    QSGNode* part = parts->firstChild();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (m_hollow && row == 1 && column == 1)
                continue;
            auto* image = static_cast<QSGImageNode*>(part);
            if (image->texture() != texture)
                image->setTexture(texture);
            image->setRect(
                QRectF(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]).normalized());
            image->setSourceRect(QRectF(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]));
            part = part->nextSibling();
        }
    }
    return parts;
}

} // namespace orbisk
