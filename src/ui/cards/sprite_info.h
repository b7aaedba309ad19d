#pragma once

#include <memory>
#include <string>

namespace orbisk {

class Sprite;
class SpriteAtlas;

/// A picture by name. A null atlas stands for the built-in one.
struct SpriteInfo {
    std::string spriteName;
    std::shared_ptr<const SpriteAtlas> atlas;

    void ApplyTo(Sprite& sprite) const;
};

} // namespace orbisk
