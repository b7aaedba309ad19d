#pragma once

// Whole-file reads and writes. Failures throw IoError. Safe on any thread.

#include "platform/crypto/bytes.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace orbisk {

/// OwnerOnly (mode 0600) is for whatever holds a token or a password.
enum class FileAccess { Default, OwnerOnly };

/// Synced returns once the file would survive a power cut. Deferred leaves that to the system, or to a later
/// SyncFileSystemOf: for a batch of many files, which pays one sync rather than one for each.
enum class Durability { Synced, Deferred };

std::string ReadFile(const std::filesystem::path& path);
Bytes ReadFileBytes(const std::filesystem::path& path);
/// Nothing if the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Creates the folders above `path`. However the process ends, the file holds its old or its new content. The drafts
/// that killed writers left in the folder go with the first write into it.
void WriteFileAtomically(const std::filesystem::path& path, ByteView content, FileAccess access = FileAccess::Default,
                         Durability durability = Durability::Synced);

/// Writes a file piece by piece with the promise of WriteFileAtomically: until `Commit` returns, the file holds its old
/// content, and a writer that is destroyed first, or killed, leaves it so. For a file too large to be joined in memory.
/// One thread at a time.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& path, FileAccess access = FileAccess::Default);
    /// Removes the draft unless it was committed.
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Append(std::string_view piece);
    /// Puts what was appended in the file's place; nothing may be appended after it.
    void Commit(Durability durability = Durability::Synced);

private:
    std::filesystem::path m_path;
    std::filesystem::path m_draft;
    int m_descriptor = -1;
};

/// Returns once every write and removal made so far on the file system that holds `folder` would survive a power cut.
void SyncFileSystemOf(const std::filesystem::path& folder);

/// Renames a damaged file to "<name>.corrupt" (numbered, if that is taken) and returns the new path; nothing if it
/// cannot be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

/// Writes `content` beside `path` under the name that KeepAside would give a damaged `path`, readable by the owner
/// alone: for a damaged part of a file that is kept in use. Nothing if it cannot be written.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path, ByteView content);

/// Holds an exclusive lock on a folder for its lifetime; another process that locks the same folder waits. The lock
/// is advisory: it orders the read-change-write steps of writers that all take it. Creates the folder; throws IoError.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

/// The content of a regular file of at most `maxBytes`, read within `timeLimit`. Anything else (a pipe, a device, a
/// folder, a larger file, a read that stalls) throws IoError, without waiting for a writer that never comes.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::chrono::milliseconds timeLimit);

/// Whether outside text can be used as it stands as the name of one file inside a folder.
bool IsSafeFileName(std::string_view name);

/// Makes one file name of any text. Ordinary names stay as they are, and different texts give different names.
std::string SafeFileName(std::string_view text);

} // namespace orbisk
