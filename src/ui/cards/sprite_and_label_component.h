#pragma once

#include "scene/objects/component.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "ui/cards/sprite_info.h"

namespace orbisk {

/// An icon with its caption, such as a reward and its amount.
class SpriteAndLabelComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSpriteSource(const SpriteInfo& source) { source.ApplyTo(*sprite); }
    void SetSpriteColor(const QColor& color) { sprite->SetColor(color); }
    void SetLabelText(const std::string& text) { label->SetText(text); }

    AUTHORED_REF(Sprite, sprite)
    AUTHORED_REF(Label, label)
};

} // namespace orbisk
