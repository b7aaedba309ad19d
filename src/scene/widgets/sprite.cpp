/*
 * Looks a name up in an atlas whenever the base class asks for the picture, so no picture is
 * stored here. A new name or atlas leads to Redraw, and a null atlas is replaced before a lookup
 * can use it.
 */
#include "scene/widgets/sprite.h"

#include "scene/pictures/sprite_atlas.h"

#include <QQmlInfo>

namespace orbisk {

Sprite::Sprite(QQuickItem* parent) : Graphic(parent), m_atlas(SpriteAtlas::BuiltIn())
{
    connect(this, &Sprite::spriteNameChanged, this, &Sprite::Redraw);
}

void Sprite::SetSpriteName(const std::string& name)
{
    Assign(m_spriteName, QString::fromStdString(name), &Sprite::spriteNameChanged);
}

void Sprite::SetAtlas(std::shared_ptr<const SpriteAtlas> atlas)
{
    m_atlas = atlas ? std::move(atlas) : SpriteAtlas::BuiltIn();
    Redraw();
}

QMargins Sprite::Border() const
{
    return Picture().border;
}

AtlasSprite Sprite::Picture() const
{
    return PictureShownAt({});
}

AtlasSprite Sprite::PictureShownAt(QSize shownPixels) const
{
    const AtlasSprite* found = m_atlas->Find(SpriteName(), shownPixels);
    return found ? *found : AtlasSprite();
}

void Sprite::updatePolish()
{
    // Atlases given by code may lack the name without a warning, as may hidden or unnamed sprites.
    if (isVisible() && !m_spriteName.isEmpty() && !m_atlas->Contains(SpriteName()) && m_atlas == SpriteAtlas::BuiltIn())
        qmlWarning(this) << "No table in content/sprites has the sprite " << m_spriteName;
    Graphic::updatePolish();
}

} // namespace orbisk
