#include "scene/pictures/sprite_atlas.h"

#include "platform/runtime/runtime.h"
#include "scene/pictures/built_in_art.h"

#include <QDir>

#include <ranges>
#include <utility>

namespace orbisk {
namespace {

struct BuiltInSprites {
    std::shared_ptr<const SpriteAtlas> atlas = SpriteAtlas::FromFolder(BuiltInArtFolder("sprites"));
};

} // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::BuiltIn()
{
    return Runtime::Get<BuiltInSprites>().atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromFolder(const QString& folder, std::string name)
{
    auto atlas = std::make_shared<SpriteAtlas>(std::move(name));
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.png", "*.jpg", "*.webp"}, QDir::Files)) {
        atlas->m_entries[file.completeBaseName().toStdString()].undecodedFile = file.filePath();
    }
    return atlas;
}

SpriteAtlas::SpriteAtlas(std::string name) : m_name(std::move(name)) {}

void SpriteAtlas::Add(std::string name, QImage image, QMargins border)
{
    m_entries.insert_or_assign(std::move(name), Entry{.sprite = {std::move(image), border}});
}

const AtlasSprite* SpriteAtlas::Find(std::string_view name) const
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.undecodedFile.isEmpty()) {
        entry.sprite.image.load(std::exchange(entry.undecodedFile, {}));
    }
    return &entry.sprite;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    const auto names = std::views::keys(m_entries);
    return {names.begin(), names.end()};
}

} // namespace orbisk
