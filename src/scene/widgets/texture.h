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
    /// A null image empties the widget. It replaces any picture still being decoded.
    void SetImage(QImage image);
    /// Shows PNG, JPEG or WebP bytes once a worker has decoded them, in a later frame; until then the widget keeps what
    /// it shows. Anything else empties it. Only the last picture asked for shows.
    void SetImageBytes(ByteView bytes);

Q_SIGNALS:
    void imageChanged();

protected:
    AtlasSprite Picture() const override;

private:
    void Show(QImage image);

    QImage m_image;
    /// Counts the pictures asked for, so that one decoded late cannot replace a newer one.
    std::uint64_t m_asked = 0;
};

} // namespace orbisk
