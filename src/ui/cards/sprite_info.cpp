/*
 * Hands a sprite its atlas first and then the picture's name.
 */
#include "ui/cards/sprite_info.h"

#include "scene/widgets/sprite.h"

namespace orbisk {

void SpriteInfo::ApplyTo(Sprite& sprite) const
{
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(spriteName);
}

} // namespace orbisk
