#include "scene/pictures/sprite_atlas.h"

#include "platform/runtime/runtime.h"
#include "scene/pictures/built_in_art.h"
#include "scene/pictures/picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <ranges>
#include <utility>

namespace orbisk {
namespace {

bool Covers(QSize held, QSize shown)
{
    return held.width() >= shown.width() && held.height() >= shown.height();
}

constexpr int SIZE_STEP = 8;

/// A widget that grows over a few frames asks for fewer sizes. The sizes of the look are whole steps, which are drawn
/// from a picture of their own size, as sharp as from the whole.
QSize InSteps(QSize shown)
{
    const auto step = [](int pixels) { return (pixels + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP; };
    return {step(shown.width()), step(shown.height())};
}

/// The picture's own size, from its header, asked of the decoder of its format alone.
QSize WholeSize(QByteArray bytes, const QString& file)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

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
        atlas->m_entries[file.completeBaseName().toStdString()].file = file.filePath();
    }
    return atlas;
}

SpriteAtlas::SpriteAtlas(std::string name) : m_name(std::move(name)) {}

void SpriteAtlas::Add(std::string name, QImage image, QMargins border)
{
    m_entries.insert_or_assign(std::move(name), Entry{.sprite = {std::move(image), border}});
}

const AtlasSprite* SpriteAtlas::Find(std::string_view name, QSize shownPixels) const
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    QImage& held = entry.sprite.image;
    shownPixels = InSteps(shownPixels);
    if (!entry.file.isEmpty() && (held.isNull() || !Covers(held.size(), shownPixels))) {
        QFile file(entry.file);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        held = DecodePicture(std::string_view(bytes.constData(), bytes.size()), shownPixels);
        // Once whole, the file has nothing more to give; asked without a size, it is decoded whole.
        if (held.isNull() || shownPixels.isEmpty() || held.size() == WholeSize(bytes, entry.file))
            entry.file.clear();
    }
    return &entry.sprite;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    const auto names = std::views::keys(m_entries);
    return {names.begin(), names.end()};
}

} // namespace orbisk
