#pragma once

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

struct AtlasSprite {
    QImage image;
    /// The edges that do not stretch, in pixels of the image.
    QMargins border;
};

/// Pictures by name. The application's own come from the tables in content/sprites; a bundle fills an atlas with Add.
/// Main thread only, once it is shared.
class SpriteAtlas {
public:
    /// The sprites that are built into the application.
    static std::shared_ptr<const SpriteAtlas> BuiltIn();

    /// Each picture file of a folder or resource folder, under its name without the extension; decoded at first use,
    /// only as large as it is asked for (see `Find`).
    static std::shared_ptr<SpriteAtlas> FromFolder(const QString& folder, std::string name = {});

    explicit SpriteAtlas(std::string name = {});

    const std::string& Name() const { return m_name; }

    /// Replaces any sprite of that name.
    void Add(std::string name, QImage image, QMargins border = {});

    /// Null when there is no such sprite. A sprite of a folder is held at the least size that covers `shownPixels`, the
    /// most pixels that any widget has asked it for, rounded up to a step of 8, and decoded again from its file when a
    /// larger one asks; asked without a size, it is decoded whole the first time and otherwise handed over as held.
    const AtlasSprite* Find(std::string_view name, QSize shownPixels = {}) const;
    bool Contains(std::string_view name) const { return m_entries.contains(name); }
    std::vector<std::string> SpriteNames() const;

private:
    struct Entry {
        AtlasSprite sprite;
        /// Where a sprite of a folder is decoded from, for as long as it may be needed larger.
        QString file;
    };

    std::string m_name;
    mutable std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace orbisk
