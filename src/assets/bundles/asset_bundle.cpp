/*
 * Turns the raw entries of a bundle into assets and keeps the list of loaded bundles. A request by
 * name is matched to an entry's path, and the path to an asset made earlier; only when there is
 * none is the content decoded, by its extension. Finished assets are remembered by path, so later
 * requests share one object, while a failed decoding is not remembered and is tried again. An
 * atlas takes its pictures straight from the archive's entries and not from the remembered assets.
 */
#include "assets/bundles/asset_bundle.h"

#include "platform/errors.h"
#include "platform/json/json.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/text/unicode.h"
#include "scene/pictures/picture.h"
#include "scene/pictures/sprite_atlas.h"

namespace orbisk {
namespace {

// Expects the extension in lower case and with its dot, as `Decode` prepares it.
bool IsPicture(std::string_view extension)
{
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webp";
}

bool IsText(std::string_view extension)
{
    return extension == ".txt" || extension == ".json" || extension == ".xml";
}

/// A bundle comes from the school's server: its pictures are read by the decoder of their own format alone, which also
/// spares a start the loading of every other decoder installed.
std::optional<QImage> DecodeBundlePicture(const std::string& content)
{
    QImage image = DecodePicture(ByteView(content));
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

// The folders are cut off first, so that a dot in a folder's name is not taken for the extension:
// "a.b/c" gives "c". Both kinds of slash count.
std::string FileNameWithoutExtension(std::string_view path)
{
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos)
        path = path.substr(0, dot);
    return std::string(path);
}

std::string PathExtension(std::string_view path)
{
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

// Entries are visited in the order of their paths, so of "a/x.png" and "b/x.txt" the name "x"
// finds the first. If that one cannot be decoded the result is null; the second is not tried.
AssetPtr AssetBundle::LoadAsset(const std::string& name)
{
    // As the engine does, a name in another case finds the asset too; an exact match comes first.
    for (const auto& entry : m_archive.entries) {
        if (FileNameWithoutExtension(entry.first) == name)
            return LoadEntry(entry.first);
    }
    for (const auto& entry : m_archive.entries) {
        if (EqualsIgnoreCase(FileNameWithoutExtension(entry.first), name))
            return LoadEntry(entry.first);
    }
    return nullptr;
}

AssetPtr AssetBundle::LoadEntry(const std::string& path)
{
    if (const auto known = m_assets.find(path); known != m_assets.end())
        return known->second;
    const auto entry = m_archive.entries.find(path);
    if (entry == m_archive.entries.end())
        return nullptr;
    AssetPtr asset = Decode(path, entry->second);
    // Null is not remembered, or one failure would answer for the path from then on.
    if (asset) {
        asset->SetName(FileNameWithoutExtension(path));
        m_assets.emplace(path, asset);
    }
    return asset;
}

AssetPtr AssetBundle::Decode(const std::string& path, const std::string& content) const
{
    const std::string extension = ToLower(PathExtension(path));
    if (extension == ".atlas")
        return DecodeAtlas(path, content);
    if (IsPicture(extension)) {
        if (auto image = DecodeBundlePicture(content))
            return std::make_shared<TextureAsset>(std::move(*image));
        LogError("Bundle " + Name() + ": the picture " + path + " cannot be decoded");
        return nullptr;
    }
    // A template is parsed here and must be valid JSON, whereas a ".json" entry stays unparsed
    // text.
    if (extension == ".template") {
        if (auto document = TryParseJson(content))
            return std::make_shared<TemplateAsset>(std::move(*document));
        LogError("Bundle " + Name() + ": the template " + path + " is not JSON");
        return nullptr;
    }
    if (IsText(extension))
        return std::make_shared<TextAsset>(content);
    // Sounds end up here too: their extensions have no decoder in this method.
    return std::make_shared<BinaryAsset>(ToBytes(content));
}

AssetPtr AssetBundle::DecodeAtlas(const std::string& path, const std::string& content) const
{
    auto atlas = std::make_shared<SpriteAtlas>(FileNameWithoutExtension(path));
    // One bad sprite costs the whole atlas: an exception ends the loop, and the partly filled
    // atlas is dropped instead of being returned with sprites lacking.
    const bool isRead = Guarded("Reading the atlas " + path + " of bundle " + Name(), [&] {
        const Json document = ParseJson(content);
        for (const auto& [name, sprite] : AsObject(Member(document, "sprites"))) {
            const auto file = Read<std::string>(sprite, "file");
            // "file" is the full path within the bundle in its exact case; it is not resolved
            // against the atlas's own folder.
            const auto entry = m_archive.entries.find(file);
            if (entry == m_archive.entries.end())
                throw FormatError("The atlas names a picture that the bundle lacks: " + file);
            auto image = DecodeBundlePicture(entry->second);
            if (!image)
                throw FormatError("The picture " + file + " cannot be decoded");
            // Without a "border" member the margins stay zero. The constructor of QMargins takes
            // left, top, right, bottom, the same order as the list.
            QMargins border;
            if (const Json* margins = FindMember(sprite, "border")) {
                const JsonArray& edges = AsArray(*margins);
                if (edges.size() != 4)
                    throw FormatError("A border has four edges");
                border = QMargins(As<int>(edges[0]), As<int>(edges[1]), As<int>(edges[2]), As<int>(edges[3]));
            }
            atlas->Add(std::string(name), std::move(*image), border);
        }
    });
    return isRead ? std::make_shared<AtlasAsset>(std::move(atlas)) : nullptr;
}

LoadedBundles& LoadedBundles::Instance()
{
    return Runtime::Get<LoadedBundles>();
}

AssetBundlePtr LoadedBundles::Find(std::string_view name) const
{
    for (const AssetBundlePtr& bundle : m_bundles) {
        if (EqualsIgnoreCase(bundle->Name(), name))
            return bundle;
    }
    return nullptr;
}

void LoadedBundles::Add(const AssetBundlePtr& bundle)
{
    // This check keeps the names unique regardless of case, which lets `Find` stop at its first
    // match.
    if (Find(bundle->Name()))
        throw InvalidOperationError("The bundle " + bundle->Name() + " is loaded already");
    m_bundles.push_back(bundle);
}

void LoadedBundles::Unload(const AssetBundlePtr& bundle)
{
    // Compares the pointers, not the names: another object of the same name is left alone, and a
    // bundle that is not in the list changes nothing.
    std::erase(m_bundles, bundle);
}

} // namespace orbisk
