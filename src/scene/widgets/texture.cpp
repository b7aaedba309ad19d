#include "scene/widgets/texture.h"

#include "scene/pictures/sprite_atlas.h"

namespace orbisk {

void Texture::SetImage(QImage image)
{
    m_image = std::move(image);
    Redraw();
    Q_EMIT imageChanged();
}

bool Texture::SetImageBytes(ByteView bytes)
{
    SetImage(DecodePicture(bytes));
    return HasImage();
}

AtlasSprite Texture::Picture() const
{
    return {m_image};
}

} // namespace orbisk
