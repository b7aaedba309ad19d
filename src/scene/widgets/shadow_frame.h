#pragma once

#include <QImage>
#include <QQuickItem>

namespace orbisk {

/// A picture of nine parts stretched over the item as a border image stretches it: the corners keep their size, the
/// edges stretch along, the middle both ways. Hollow, it leaves the middle out, for a shadow under an opaque surface
/// that covers it: the software rasteriser would otherwise blend each of its pixels in every frame for nothing.
///
/// Main thread; its node on the render thread. Every frame of a window draws from one texture of each picture, so that
/// the renderer batches them as it batches the images of one file; and every frame holds the one decoded picture.
class ShadowFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A "qrc:" address.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// The size of each edge, in the picture's pixels and the item's units alike.
    Q_PROPERTY(qreal border MEMBER m_border NOTIFY shapeChanged)
    Q_PROPERTY(bool hollow MEMBER m_hollow NOTIFY shapeChanged)

public:
    explicit ShadowFrame(QQuickItem* parent = nullptr);

    QString Source() const { return m_source; }
    void SetSource(const QString& source);

Q_SIGNALS:
    void sourceChanged();
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QString m_source;
    QImage m_picture;
    qreal m_border = 0;
    bool m_hollow = false;
};

} // namespace orbisk
