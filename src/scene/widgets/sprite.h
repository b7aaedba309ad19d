#pragma once

#include "scene/widgets/graphic.h"

namespace orbisk {

class SpriteAtlas;

/// A picture by name, from the built-in atlas unless it is given another. Icons are white, so `color` is their colour.
///
/// An empty or unknown name draws nothing. A name that is missing from the built-in atlas is a mistake in the
/// application, and drawing it logs a warning.
class Sprite : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString spriteName MEMBER m_spriteName NOTIFY spriteNameChanged)

public:
    explicit Sprite(QQuickItem* parent = nullptr);

    std::string SpriteName() const { return m_spriteName.toStdString(); }
    void SetSpriteName(const std::string& name);

    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return m_atlas; }
    /// Null stands for the built-in atlas.
    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas);

    /// The edges of the picture that do not stretch, in its pixels.
    QMargins Border() const;

Q_SIGNALS:
    void spriteNameChanged();

protected:
    AtlasSprite Picture() const override;
    AtlasSprite PictureShownAt(QSize shownPixels) const override;
    void updatePolish() override;

private:
    std::shared_ptr<const SpriteAtlas> m_atlas;
    QString m_spriteName;
};

} // namespace orbisk
