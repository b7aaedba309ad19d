#pragma once

#include "core/cache/cachable.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace orbisk::qel3 {

/// The cache tree: <data folder>_<platform>/<digest of the selected server>/<directory>/<key>.txt or .bin
///
/// Every call looks at the server selected at that moment. Names may come from the server, so they are encoded and
/// cannot leave their directory. A reader never sees a partly written entry. Safe on any thread.
class CacheHelper {
public:
    static CachingToolsSet GetCachingToolsSet(const std::string& dirName);

    /// The same entries, for a caller that must not wait for the disk: writing, deleting and syncing only queue the
    /// work, which one background thread does in the order given, logging each failure. The content is copied, and the
    /// entry's place chosen, at the call. Checking and reading are as above, and see a queued write once it is done.
    static CachingToolsSet GetWriteBehindToolsSet(const std::string& dirName);

    /// Creates the directory.
    static std::filesystem::path Directory(const std::string& dirName);
    /// Creates the entry's directory.
    static std::filesystem::path GetPath(const std::string& dirName, const std::string& fileName,
                                         const std::string& extension);

    /// A missing entry throws IoError.
    static std::string Read(const std::string& dirName, const std::string& key);
    static std::vector<std::uint8_t> ReadBin(const std::string& dirName, const std::string& key);

    static void Write(const std::string& dirName, const std::string& key, const std::string& text);
    static void WriteBin(const std::string& dirName, const std::string& key, const std::vector<std::uint8_t>& bytes);

    /// Writes a text entry piece by piece, as `write` hands them to its sink, for one too large to be joined in memory.
    /// Until the last piece is written and synced, a reader sees the old entry; if `write` throws, the old one stays.
    static void WriteInPieces(const std::string& dirName, const std::string& key,
                              const std::function<void(const std::function<void(std::string_view)>&)>& write);

    /// This cache keeps no streams: reading gives null, and writing stores nothing.
    static std::unique_ptr<std::istream> ReadStream(const std::string& dirName, const std::string& key);
    static void WriteStream(const std::string& dirName, const std::string& key, std::istream& stream);

    /// Both look at the text and the binary entry.
    static bool IsExists(const std::string& dirName, const std::string& key);
    static void Delete(const std::string& dirName, const std::string& key);

    static std::string GetMD5DirectoryName();
    static std::filesystem::path GetMD5DirectoryPath();

    /// Deletes everything cached for the selected server.
    static void ClearAllCache();
};

} // namespace orbisk::qel3
