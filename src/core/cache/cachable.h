#pragma once

#include "platform/runtime/callback.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// The operations on one cache directory, each by the entry's key. Safe on any thread.
/// Reading an entry that `checker` does not find throws IoError.
struct CachingToolsSet {
    std::function<bool(const std::string&)> checker;
    std::function<void(const std::string&)> cleaner;
    std::function<std::string(const std::string&)> reader;
    std::function<std::vector<std::uint8_t>(const std::string&)> readerBin;
    std::function<std::unique_ptr<std::istream>(const std::string&)> readerStream;
    std::function<void(const std::string&, const std::string&)> writer;
    std::function<void(const std::string&, const std::vector<std::uint8_t>&)> writerBin;
    std::function<void(const std::string&, std::istream&)> writerStream;
    /// As `writer`, except that the entry may be in memory only until `syncer` returns; for a batch of entries, which
    /// then pays for one sync. A reader sees the entry whole at once. Either may be empty: writing falls back on
    /// `writer`, and syncing does nothing.
    std::function<void(const std::string&, const std::string&)> writerDeferred;
    /// Returns once every write and deletion of the directory so far would survive a power cut.
    std::function<void()> syncer;
};

struct CacheLoadingFinishedArgs {
    bool IsSuccess = false;
};

using CacheLoadingFinished = Callback<const CacheLoadingFinishedArgs&>;

/// An object that stores itself in a cache directory, under keys of its own choice.
class ICachable {
public:
    virtual ~ICachable() = default;

    virtual bool IsCacheLoaded() const = 0;

    /// Whether the object was filled from the cache.
    virtual bool LoadCache(const CachingToolsSet& toolSet) = 0;
    virtual void StoreCache(const CachingToolsSet& toolSet) = 0;
    virtual void ClearCache(const CachingToolsSet& toolSet) = 0;

    /// The same on a background thread. `callback` may be empty, and runs on the main thread.
    virtual void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) = 0;
    virtual void StoreCacheAsync(const CachingToolsSet& toolSet) = 0;
};

} // namespace orbisk::qel3
