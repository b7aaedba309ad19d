#pragma once

#include "platform/crypto/bytes.h"
#include "platform/runtime/callback.h"

#include <QImage>

/// Pictures by the MD5 digest of their bytes, so that each is decoded once and its users share the pixels.
/// Every picture that somebody still holds stays; of the others only the `KEPT_UNUSED` used last are kept, so that a
/// long list scrolled through costs what is on screen and a little more. A picture let go is decoded again when asked
/// for. Main thread only. Show one with `Texture::SetImage`.
namespace orbisk::TexturesRuntimeCache {

inline constexpr std::string_view DEFAULT_TEXTURE_PATH = "default_texture";
inline constexpr std::size_t KEPT_UNUSED = 32;

QImage Default();

/// Absent bytes give the default picture and no hash.
QImage Get(std::optional<ByteView> bytes);
QImage Get(std::optional<ByteView> bytes, std::optional<std::string>& hash);
/// Hands `done` the cached picture at once, or else decodes the bytes on a worker, caches them and hands them over in a
/// later frame. A picture asked for again while it is being decoded is decoded once.
void GetLater(ByteView bytes, Callback<const QImage&> done);
/// The same, for bytes whose hash is known already.
void GetLater(const std::string& hash, ByteView bytes, Callback<const QImage&> done);
/// The cached picture of the hash, or null; unlike `GetByHash`, one let go is no error.
QImage Find(const std::string& hash);
/// Throws `KeyNotFoundError`.
QImage GetByHash(const std::string& hash);

/// Throws `ArgumentError` if the hash is taken.
void Add(const QImage& texture, const std::string& hash);
void Remove(const std::string& hash);
/// Not supported: throws `NotImplementedError`.
[[noreturn]] void Remove(const QImage& texture);

/// The pictures cached now.
std::size_t Count();

std::string GetHash(ByteView bytes);
bool ShouldCreateTextureWithHash(const std::string& hash);
/// Bytes that are no picture are cached as the default one.
QImage CreateTextureAndAddToCache(ByteView bytes, const std::string& hash);

} // namespace orbisk::TexturesRuntimeCache
