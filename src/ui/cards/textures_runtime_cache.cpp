#include "ui/cards/textures_runtime_cache.h"

#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/runtime/runtime.h"
#include "scene/pictures/picture.h"
#include "scene/pictures/sprite_atlas.h"

#include <unordered_map>
#include <vector>

namespace orbisk::TexturesRuntimeCache {
namespace {

struct TexturesByHash : std::unordered_map<std::string, QImage> {};
/// Those who wait for a picture that a worker decodes, by its hash.
struct WaitingByHash : std::unordered_map<std::string, std::vector<Callback<const QImage&>>> {};

TexturesByHash& Cache()
{
    return Runtime::Get<TexturesByHash>();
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
    std::string hash = GetHash(bytes);
    if (!ShouldCreateTextureWithHash(hash))
        return done(GetByHash(hash));
    auto& waiting = Runtime::Get<WaitingByHash>()[hash];
    waiting.push_back(std::move(done));
    if (waiting.size() > 1)
        return;
    DecodePictureLater(Bytes(bytes.begin(), bytes.end()),
                       Callback<const QImage&>::Unowned([hash = std::move(hash)](const QImage& decoded) {
                           // A synchronous `Get` may have cached the same bytes meanwhile.
                           const QImage texture =
                               Cache().try_emplace(hash, decoded.isNull() ? Default() : decoded).first->second;
                           const auto handlers = Runtime::Get<WaitingByHash>().extract(hash);
                           for (const Callback<const QImage&>& handler : handlers.mapped())
                               handler(texture);
                       }));
}

QImage GetByHash(const std::string& hash)
{
    const auto found = Cache().find(hash);
    if (found == Cache().end())
        throw KeyNotFoundError("No texture has the hash " + hash);
    return found->second;
}

void Add(const QImage& texture, const std::string& hash)
{
    if (!Cache().emplace(hash, texture).second)
        throw ArgumentError("A texture with the hash " + hash + " is cached already");
}

void Remove(const std::string& hash)
{
    Cache().erase(hash);
}

void Remove(const QImage& /*texture*/)
{
    throw NotImplementedError("Textures are removed by their hash");
}

std::string GetHash(ByteView bytes)
{
    return ToHex(Md5(bytes));
}

bool ShouldCreateTextureWithHash(const std::string& hash)
{
    return !Cache().contains(hash);
}

QImage CreateTextureAndAddToCache(ByteView bytes, const std::string& hash)
{
    const QImage decoded = DecodePicture(bytes);
    const QImage texture = decoded.isNull() ? Default() : decoded;
    Add(texture, hash);
    return texture;
}

} // namespace orbisk::TexturesRuntimeCache
