#include "ui/cards/textures_runtime_cache.h"

#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/runtime/runtime.h"
#include "scene/pictures/picture.h"
#include "scene/pictures/sprite_atlas.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace orbisk::TexturesRuntimeCache {
namespace {

struct Cached {
    QImage texture;
    std::uint64_t lastUse = 0;
};

/// The pictures, and a clock of their use: the one used longest ago goes first.
struct TexturesByHash {
    std::unordered_map<std::string, Cached> entries;
    std::uint64_t clock = 0;
};
/// Those who wait for a picture that a worker decodes, by its hash.
struct WaitingByHash : std::unordered_map<std::string, std::vector<Callback<const QImage&>>> {};

TexturesByHash& Cache()
{
    return Runtime::Get<TexturesByHash>();
}

const QImage& Touch(Cached& cached)
{
    cached.lastUse = ++Cache().clock;
    return cached.texture;
}

/// Lets go of the pictures that nobody else shows, the least lately used first, beyond the number kept in reserve.
/// Those on screen stay whatever their number: dropping them would free nothing while they are shown.
void Squeeze()
{
    auto& entries = Cache().entries;
    if (entries.size() <= KEPT_UNUSED)
        return;
    std::vector<std::pair<std::uint64_t, std::string>> unused;
    for (auto& [hash, cached] : entries) {
        // The default picture is shared with the atlas and costs nothing of its own.
        if (cached.texture.isDetached())
            unused.emplace_back(cached.lastUse, hash);
    }
    if (unused.size() <= KEPT_UNUSED)
        return;
    const auto surplus = static_cast<std::ptrdiff_t>(unused.size() - KEPT_UNUSED);
    std::ranges::nth_element(unused, unused.begin() + surplus);
    for (auto item = unused.begin(); item != unused.begin() + surplus; ++item)
        entries.erase(item->second);
}

/// The cached picture of the hash; a new one joins the cache, pressing out the oldest unused.
QImage Keep(const std::string& hash, const QImage& texture)
{
    const auto [entry, isNew] = Cache().entries.try_emplace(hash, Cached{texture});
    QImage kept = Touch(entry->second);
    if (isNew)
        Squeeze();
    return kept;
}

} // namespace

QImage Default()
{
    const AtlasSprite* sprite = SpriteAtlas::BuiltIn()->Find(DEFAULT_TEXTURE_PATH);
    return sprite ? sprite->image : QImage();
}

QImage Get(std::optional<ByteView> bytes)
{
    std::optional<std::string> hash;
    return Get(bytes, hash);
}

QImage Get(std::optional<ByteView> bytes, std::optional<std::string>& hash)
{
    hash.reset();
    if (!bytes)
        return Default();
    hash = GetHash(*bytes);
    return ShouldCreateTextureWithHash(*hash) ? CreateTextureAndAddToCache(*bytes, *hash) : GetByHash(*hash);
}

void GetLater(ByteView bytes, Callback<const QImage&> done)
{
    GetLater(GetHash(bytes), bytes, std::move(done));
}

void GetLater(const std::string& hash, ByteView bytes, Callback<const QImage&> done)
{
    if (!ShouldCreateTextureWithHash(hash))
        return done(GetByHash(hash));
    auto& waiting = Runtime::Get<WaitingByHash>()[hash];
    waiting.push_back(std::move(done));
    if (waiting.size() > 1)
        return;
    DecodePictureLater(Bytes(bytes.begin(), bytes.end()),
                       Callback<const QImage&>::Unowned([hash](const QImage& decoded) {
                           // A synchronous `Get` may have cached the same bytes meanwhile.
                           const QImage texture = Keep(hash, decoded.isNull() ? Default() : decoded);
                           const auto handlers = Runtime::Get<WaitingByHash>().extract(hash);
                           for (const Callback<const QImage&>& handler : handlers.mapped())
                               handler(texture);
                       }));
}

QImage Find(const std::string& hash)
{
    const auto found = Cache().entries.find(hash);
    return found == Cache().entries.end() ? QImage() : Touch(found->second);
}

QImage GetByHash(const std::string& hash)
{
    const auto found = Cache().entries.find(hash);
    if (found == Cache().entries.end())
        throw KeyNotFoundError("No texture has the hash " + hash);
    return Touch(found->second);
}

void Add(const QImage& texture, const std::string& hash)
{
    if (Cache().entries.contains(hash))
        throw ArgumentError("A texture with the hash " + hash + " is cached already");
    Keep(hash, texture);
}

void Remove(const std::string& hash)
{
    Cache().entries.erase(hash);
}

void Remove(const QImage& /*texture*/)
{
    throw NotImplementedError("Textures are removed by their hash");
}

std::size_t Count()
{
    return Cache().entries.size();
}

std::string GetHash(ByteView bytes)
{
    return ToHex(Md5(bytes));
}

bool ShouldCreateTextureWithHash(const std::string& hash)
{
    return !Cache().entries.contains(hash);
}

QImage CreateTextureAndAddToCache(ByteView bytes, const std::string& hash)
{
    const QImage decoded = DecodePicture(bytes);
    const QImage texture = decoded.isNull() ? Default() : decoded;
    return Keep(hash, texture);
}

} // namespace orbisk::TexturesRuntimeCache
