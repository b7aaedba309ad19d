#pragma once

#include "connection/files/ram_cache.h"
#include "core/base/singleton.h"
#include "platform/http/http_fwd.h"

namespace orbisk::qel3 {

/// Fetches the server's files, and keeps the recent ones in memory for the whole client.
/// Downloads belong to the main thread; the members that only touch the cache are safe on any.
class FilesDownloader final : public Singleton<FilesDownloader> {
public:
    /// The bytes are null after a failure. A name that could not be resolved stands in place of the uuid.
    using UuidCallback = Callback<const std::string& /*uuid*/, const FileBytes&>;

    /// These call back once; inside the call if the file is cached. The first answer serves all who wait for a file.
    void DownloadOrGetFromCache(const std::string& uuid, const UuidCallback& callback);
    void DownloadOrGetFromCacheByName(const std::string& name, const UuidCallback& callback);

    bool AddToRamCache(const std::string& uuid, Bytes bytes, bool forceRewrite);
    /// Shares the bytes with whoever holds them already, as a picture read from a cache on disk is held by its owner.
    bool AddToRamCache(const std::string& uuid, FileBytes bytes, bool forceRewrite);
    bool RemoveFromRAMCache(const std::string& uuid) { return m_cache.Remove(uuid); }
    std::int64_t CurrentRAMCacheSize() const { return m_cache.Size(); }
    std::int64_t RAMCacheCapacity() const { return m_cache.Capacity(); }
    /// 10 MiB until set. Evicts at once down to the new capacity; throws OutOfRangeError if it is negative.
    void SetRAMCacheCapacity(std::int64_t capacity) { m_cache.SetCapacity(capacity); }

    /// For callers that seed the cache; the downloader itself always caches.
    bool IsRAMCachingEnabled() const { return m_isRAMCachingEnabled; }

private:
    using Waiting = std::map<std::string, std::vector<UuidCallback>>;

    void DownLoad(const std::string& uuid);
    void DoOnDownloaded(const std::string& uuid, const HttpResponsePtr& response);
    void DoOnFilenameDownloaded(const std::string& name, const HttpResponsePtr& response);
    static void RunCallbacks(Waiting& waiting, const std::string& key, const FileBytes& bytes);

    RamCache m_cache;
    std::atomic<bool> m_isRAMCachingEnabled = true;
    std::map<std::string, std::string> m_uuidsByName;
    Waiting m_waitingForFile;
    Waiting m_waitingForName;
};

} // namespace orbisk::qel3
