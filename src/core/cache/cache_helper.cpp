/*
 * Keeps cache entries as files in a folder beside the app's data. A path is made of that root, the
 * digest of the selected server's identity, the caller's directory name, and the key with an
 * extension for text or for bytes. `GetPath` and `Directory` build it for each operation, and make
 * the directory on the way. One tool set does its work on the calling thread, while the other
 * queues its writes and deletions. All threads share the remembered digest and directories, under
 * one mutex.
 */
#include "core/cache/cache_helper.h"

#include "core/service/selected_server.h"
#include "core/threads/serial_work.h"
#include "platform/crypto/crypto.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"

#include <array>
#include <istream>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace orbisk::qel3 {
namespace {

namespace fs = std::filesystem;

constexpr char TEXT_EXTENSION[] = "txt";
constexpr char BINARY_EXTENSION[] = "bin";

/// A sibling of the data folder.
fs::path Root()
{
    const fs::path& data = AppPaths::Instance().Data();
    // A path that ends in a separator has no file name, so its parent is taken: "/a/data/" becomes
    // "/a/data". Otherwise the suffix would name a child of the data folder.
    fs::path root = data.has_filename() ? data : data.parent_path();
    // `+=` joins the text without a separator, which is what makes the result a sibling.
    return root += "_" + DeviceInfo::Instance().platformName;
}

void ThrowIfFailed(const std::error_code& error, const fs::path& path)
{
    if (error)
        throw IoError(path.string() + ": " + error.message());
}

/// The writes of the write-behind sets, in order. What was stored before the end is there on the next start.
struct WriteBehindQueue : SerialWork<WriteBehindQueue> {
    static constexpr const char* THREAD = "cache";
    static constexpr const char* WHAT = "Writing the cache";
};

void WriteBehind(std::function<void()> write)
{
    Runtime::Get<WriteBehindQueue>().Add(std::move(write));
}

/// What finding an entry's place would otherwise cost at every access, which a list kept as thousands of entries
/// pays thousands of times: the digest of the selected server's name, and the directories already made.
struct CacheFolders {
    // Guards the fields below, and is not held during disk work.
    std::mutex mutex;
    // Empty until the first digest is made, which sets that state apart from the empty identity
    // used when there is no server.
    std::optional<std::string> identity;
    std::string digest;
    // Full paths, so the same directory name under two servers makes two entries.
    std::unordered_set<fs::path::string_type> made;
};

CacheFolders& Folders()
{
    return Runtime::Get<CacheFolders>();
}

} // namespace

CachingToolsSet CacheHelper::GetCachingToolsSet(const std::string& dirName)
{
    // Only the directory name is bound. The path is worked out anew at each call, so a set that is
    // kept for long follows the selected server.
    return {
        .checker = std::bind_front(&IsExists, dirName),
        .cleaner = std::bind_front(&Delete, dirName),
        .reader = std::bind_front(&Read, dirName),
        .readerBin = std::bind_front(&ReadBin, dirName),
        .readerStream = std::bind_front(&ReadStream, dirName),
        .writer = std::bind_front(&Write, dirName),
        .writerBin = std::bind_front(&WriteBin, dirName),
        .writerStream = std::bind_front(&WriteStream, dirName),
        .writerDeferred =
            [dirName](const std::string& key, const std::string& text) {
                WriteFileAtomically(GetPath(dirName, key, TEXT_EXTENSION), text, FileAccess::Default,
                                    Durability::Deferred);
            },
        .syncer = [dirName] { SyncFileSystemOf(Directory(dirName)); },
    };
}

CachingToolsSet CacheHelper::GetWriteBehindToolsSet(const std::string& dirName)
{
    // The checker and the readers stay as they are and look at the disk, so they do not see a
    // write that is still in the queue.
    CachingToolsSet toolSet = GetCachingToolsSet(dirName);
    toolSet.cleaner = [dirName](const std::string& key) {
        // The paths are fixed here, on the calling thread, and not when the queue gets to them. If
        // another server is selected in between, the deletion still reaches the server it was
        // meant for. The writers below do the same.
        const std::array paths{GetPath(dirName, key, TEXT_EXTENSION), GetPath(dirName, key, BINARY_EXTENSION)};
        WriteBehind([paths] {
            for (const fs::path& path : paths) {
                std::error_code error;
                fs::remove(path, error);
                ThrowIfFailed(error, path);
            }
        });
    };
    toolSet.writer = [dirName](const std::string& key, const std::string& text) {
        WriteBehind([path = GetPath(dirName, key, TEXT_EXTENSION), text] { WriteFileAtomically(path, text); });
    };
    toolSet.writerBin = [dirName](const std::string& key, const Bytes& bytes) {
        WriteBehind([path = GetPath(dirName, key, BINARY_EXTENSION), bytes] { WriteFileAtomically(path, bytes); });
    };
    toolSet.writerDeferred = [dirName](const std::string& key, const std::string& text) {
        WriteBehind([path = GetPath(dirName, key, TEXT_EXTENSION), text] {
            WriteFileAtomically(path, text, FileAccess::Default, Durability::Deferred);
        });
    };
    // Goes through the same queue, so that it runs after the writes added before it.
    toolSet.syncer = [dirName] { WriteBehind([folder = Directory(dirName)] { SyncFileSystemOf(folder); }); };
    return toolSet;
}

fs::path CacheHelper::GetPath(const std::string& dirName, const std::string& fileName, const std::string& extension)
{
    // The extension is joined before the name is made safe, so `SafeFileName` judges the whole
    // file name. Text and bytes under one key are separate files.
    return Directory(dirName) / SafeFileName(fileName + "." + extension);
}

fs::path CacheHelper::Directory(const std::string& dirName)
{
    const fs::path directory = GetMD5DirectoryPath() / SafeFileName(dirName);
    CacheFolders& folders = Folders();
    // The lock ends with this statement, so threads do not wait for each other's disk work. Two of
    // them may both go on to make the directory, which does no harm, since `create_directories`
    // accepts one that exists.
    if (const std::scoped_lock lock(folders.mutex); folders.made.contains(directory.native()))
        return directory;
    // A directory that cannot be made holds no entries; only a write has to report it.
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    // Only a directory that is really there is remembered. After a failure the next access tries
    // again.
    if (fs::is_directory(directory, ignored)) {
        const std::scoped_lock lock(folders.mutex);
        folders.made.insert(directory.native());
    }
    return directory;
}

std::string CacheHelper::Read(const std::string& dirName, const std::string& key)
{
    return ReadFile(GetPath(dirName, key, TEXT_EXTENSION));
}

Bytes CacheHelper::ReadBin(const std::string& dirName, const std::string& key)
{
    return ReadFileBytes(GetPath(dirName, key, BINARY_EXTENSION));
}

void CacheHelper::Write(const std::string& dirName, const std::string& key, const std::string& text)
{
    WriteFileAtomically(GetPath(dirName, key, TEXT_EXTENSION), text);
}

void CacheHelper::WriteBin(const std::string& dirName, const std::string& key, const Bytes& bytes)
{
    WriteFileAtomically(GetPath(dirName, key, BINARY_EXTENSION), bytes);
}

void CacheHelper::WriteInPieces(const std::string& dirName, const std::string& key,
                                const std::function<void(const std::function<void(std::string_view)>&)>& write)
{
    AtomicFileWriter file(GetPath(dirName, key, TEXT_EXTENSION));
    // If `write` throws, `Commit` is not reached.
    write([&file](std::string_view piece) { file.Append(piece); });
    file.Commit();
}

std::unique_ptr<std::istream> CacheHelper::ReadStream(const std::string&, const std::string&)
{
    return nullptr;
}

void CacheHelper::WriteStream(const std::string&, const std::string&, std::istream&) {}

bool CacheHelper::IsExists(const std::string& dirName, const std::string& key)
{
    std::error_code ignored;
    // An entry exists if either form does, so true does not tell whether `Read` or `ReadBin` will
    // find it.
    return fs::is_regular_file(GetPath(dirName, key, TEXT_EXTENSION), ignored) ||
           fs::is_regular_file(GetPath(dirName, key, BINARY_EXTENSION), ignored);
}

void CacheHelper::Delete(const std::string& dirName, const std::string& key)
{
    for (const char* extension : {TEXT_EXTENSION, BINARY_EXTENSION}) {
        const fs::path path = GetPath(dirName, key, extension);
        std::error_code error;
        // A missing file is not an error for `fs::remove`, so deleting an absent entry succeeds,
        // as does deleting one that has only one of the two forms.
        fs::remove(path, error);
        ThrowIfFailed(error, path);
    }
}

std::string CacheHelper::GetMD5DirectoryName()
{
    const auto server = Runtime::Find<ISelectedServer>();
    std::string identity = server ? server->SelectedServerIdentity() : "";
    CacheFolders& folders = Folders();
    const std::scoped_lock lock(folders.mutex);
    // Also true while no identity is remembered. The digest is made again only when the selected
    // server's identity differs from that of the last call.
    if (folders.identity != identity) {
        // Existing directories are named after the low byte of each UTF-16 unit.
        const std::u16string units = ToUtf16(identity);
        // The conversion to bytes drops the high half of each unit: U+0041 gives 0x41, and U+0416
        // gives 0x16. Hashing the UTF-8 text instead would give other names for non-ASCII
        // identities, and their stored entries would no longer be found.
        const Bytes lowBytes(units.begin(), units.end());
        folders.digest = ToHex(Md5(lowBytes));
        folders.identity = std::move(identity);
    }
    // The copy is made while the lock is still held, so another thread cannot replace the digest
    // halfway.
    return folders.digest;
}

fs::path CacheHelper::GetMD5DirectoryPath()
{
    return Root() / GetMD5DirectoryName();
}

void CacheHelper::ClearAllCache()
{
    // Worked out before the lock below, because it takes the same mutex, which is not recursive.
    const fs::path directory = GetMD5DirectoryPath();
    {
        CacheFolders& folders = Folders();
        const std::scoped_lock lock(folders.mutex);
        // Forgets the directories of all servers, though only the selected one's are removed; the
        // others are just checked again at their next use. If the removed ones stayed listed,
        // `Directory` would return them without making them again.
        folders.made.clear();
    }
    std::error_code error;
    fs::remove_all(directory, error);
    ThrowIfFailed(error, directory);
}

} // namespace orbisk::qel3
