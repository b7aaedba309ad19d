#pragma once

#include "scene/widgets/graphic.h"

namespace orbisk {

/// A picture that code supplies, such as a downloaded icon or an avatar.
class Texture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY imageChanged)

public:
    using Graphic::Graphic;

    const QImage& Image() const { return m_image; }
    bool HasImage() const { return !m_image.isNull(); }
    /// A null image empties the widget.
    void SetImage(QImage image);
    /// Shows PNG, JPEG or WebP bytes. Anything else empties the widget and gives false.
    bool SetImageBytes(ByteView bytes);

Q_SIGNALS:
    void imageChanged();

protected:
    AtlasSprite Picture() const override;

private:
    QImage m_image;
};

} // namespace orbisk
