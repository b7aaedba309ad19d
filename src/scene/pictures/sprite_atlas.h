#pragma once

#include <QImage>
#include <QMargins>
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

    /// Each picture file of a folder or resource folder, under its name without the extension; decoded at first use.
    static std::shared_ptr<SpriteAtlas> FromFolder(const QString& folder, std::string name = {});

    explicit SpriteAtlas(std::string name = {});

    const std::string& Name() const { return m_name; }

    /// Replaces any sprite of that name.
    void Add(std::string name, QImage image, QMargins border = {});

    /// Null when there is no such sprite.
    const AtlasSprite* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return m_entries.contains(name); }
    std::vector<std::string> SpriteNames() const;

private:
    struct Entry {
        AtlasSprite sprite;
        QString undecodedFile;
    };

    std::string m_name;
    mutable std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace orbisk
