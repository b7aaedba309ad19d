/*
 * Shows a picture given ready or decoded in the background; both ways count as requests and end in
 * Show.
 */
#include "scene/widgets/texture.h"

#include "scene/pictures/sprite_atlas.h"

namespace orbisk {

void Texture::SetImage(QImage image)
{
    ++m_asked;
    Show(std::move(image));
}

void Texture::SetImageBytes(ByteView bytes)
{
    // From 0, two calls in a row take 1 and 2; the first decode then finds m_asked at 2 and is
    // dropped.
    const std::uint64_t asked = ++m_asked;
    DecodePictureLater(Bytes(bytes.begin(), bytes.end()), {this, [this, asked](const QImage& image) {
                                                               if (asked == m_asked)
                                                                   Show(image);
                                                           }});
}

void Texture::Show(QImage image)
{
    m_image = std::move(image);
    Redraw();
    Q_EMIT imageChanged();
}

AtlasSprite Texture::Picture() const
{
    return {m_image};
}

} // namespace orbisk
