/*
 * Reads, replaces and locks files, reporting failures as `IoError`. Writers fill a draft beside
 * the target and rename it over the target, so that a reader finds either the old content or the
 * new, never a part. `WriteFileAtomically` does this in one call, `AtomicFileWriter` in pieces up
 * to `Commit`. Drafts left by killed processes are swept on the first write into a folder. The
 * rest sets damaged files aside, reads with limits on size and time, and turns text into file
 * names.
 */
#include "platform/storage/files.h"

#include "platform/crypto/crypto.h"
#include "platform/errors.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

// Leaves room for a prefix or an extension within the usual limit of 255 bytes.
constexpr std::size_t MAX_NAME_BYTES = 200;

// The default `code` is read at the call, before formatting can change `errno`. Pass it explicitly
// when other calls come between the failure and the throw.
[[noreturn]] void ThrowIoError(std::string_view action, const fs::path& path, int code = errno)
{
    throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
}

// Owns a descriptor for one scope. A failed open throws from the constructor, so the destructor
// only ever sees an open one.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : m_path(path), m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode))
    {
        if (m_descriptor < 0)
            ThrowIoError("open", path);
    }
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return m_descriptor; }

    /// Stops at `limit` bytes; throws once `deadline` has passed between two chunks.
    std::string ReadAtMost(std::size_t limit, std::chrono::steady_clock::time_point deadline)
    {
        std::string content;
        char chunk[64 * 1024];
        while (content.size() < limit) {
            if (std::chrono::steady_clock::now() > deadline)
                throw IoError(fmt::format("Reading {} took too long", m_path.string()));
            // Never asks for more than is left: a limit of 100,000 bytes is read as 65,536 and
            // then at most 34,464.
            const std::size_t wanted = std::min(sizeof chunk, limit - content.size());
            const auto size = Retried("read", [&] { return ::read(m_descriptor, chunk, wanted); });
            if (size == 0)
                break;
            content.append(chunk, size);
        }
        return content;
    }

    std::string ReadAll()
    {
        std::string content;
        char chunk[64 * 1024];
        while (const auto size = Retried("read", [&] { return ::read(m_descriptor, chunk, sizeof chunk); }))
            content.append(chunk, size);
        return content;
    }

    void WriteAll(std::string_view content)
    {
        // A write may take only part of the content, so the rest is offered again until nothing
        // remains.
        while (!content.empty())
            content.remove_prefix(
                Retried("write", [&] { return ::write(m_descriptor, content.data(), content.size()); }));
    }

    void Sync()
    {
        Retried("sync", [&] { return ::fsync(m_descriptor); });
    }

private:
    // Repeats a system call that a signal interrupted, and throws on any other error. A result of
    // 0 is passed on; for a read it means the end of the file.
    template <class Call>
    std::size_t Retried(std::string_view action, Call call)
    {
        while (true) {
            if (const ssize_t result = call(); result >= 0)
                return result;
            if (errno != EINTR)
                ThrowIoError(action, m_path);
        }
    }

    const fs::path m_path;
    const int m_descriptor;
};

// A draft carries the number of the process that writes it, so that one whose writer was killed can be told from one
// that another process is writing into the same folder.
constexpr std::string_view DRAFT_EXTENSION = ".tmp";

fs::path DraftIn(const fs::path& folder)
{
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    return folder / fmt::format(".{}-{}{}", ::getpid(), ToHex(SecureRandomBytes(8)), DRAFT_EXTENSION);
}

/// The writer of `draft`, if the name is one of ours.
std::optional<pid_t> WriterOf(const fs::path& draft)
{
    const std::string name = draft.filename().string();
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(DRAFT_EXTENSION))
        return std::nullopt;
    const std::size_t dash = name.find('-');
    constexpr std::size_t MOST_DIGITS = 9;
    // A dash at 1 means that there are no digits, and nine digits at most keep the number within
    // `pid_t`. In ".4711-ab.tmp" the dash is at 5, so the four characters from 1 give 4711.
    if (dash == std::string::npos || dash == 1 || dash > MOST_DIGITS + 1 ||
        !std::all_of(name.begin() + 1, name.begin() + dash, [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(name.substr(1, dash - 1)));
}

/// Removes the drafts of writers that have gone, once a run for each folder written into.
void RemoveOrphanedDrafts(const fs::path& folder)
{
    static std::mutex mutex;
    static std::set<fs::path> swept;
    // The lock covers only the set. The first caller for a folder sweeps it; others go on without
    // waiting.
    if (const std::lock_guard lock(mutex); !swept.insert(folder).second)
        return;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::optional<pid_t> writer = WriterOf(entry.path());
        // Signal 0 delivers nothing and only tests whether the process exists. Only `ESRCH` proves
        // that it is gone; a refusal for lack of permission means that it lives, so its draft
        // stays.
        if (writer && *writer != ::getpid() && ::kill(*writer, 0) != 0 && errno == ESRCH)
            fs::remove(entry.path(), error);
    }
}

/// Makes the folder of `path` if need be, clears drafts that dead writers left in it, and names a draft of its own:
/// a name of its own keeps two writers of one file from mixing their content.
fs::path PrepareDraftFor(const fs::path& path)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        ThrowIoError("create", folder, error.value());
    RemoveOrphanedDrafts(folder);
    return DraftIn(folder);
}

/// The first name of the form "<name>.corrupt", "<name>.corrupt2" and so on that is free.
fs::path FreeAsidePath(const fs::path& path)
{
    std::error_code error;
    fs::path aside = path.string() + ".corrupt";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.corrupt{}", path.string(), number);
    return aside;
}

// Takes an unsigned character so that the bytes of UTF-8 text, all above 0x7F, count as large
// values and pass.
bool IsSafeInName(unsigned char character)
{
    return character >= ' ' && character != 0x7F && character != '/' && character != '\\';
}

} // namespace

std::string ReadFile(const fs::path& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

Bytes ReadFileBytes(const fs::path& path)
{
    return ToBytes(ReadFile(path));
}

// A missing file and an unreadable one both give null; an empty file gives an empty string.
std::optional<std::string> TryReadFile(const fs::path& path)
{
    try {
        return ReadFile(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

void WriteFileAtomically(const fs::path& path, ByteView content, FileAccess access, Durability durability)
{
    const fs::path draft = PrepareDraftFor(path);
    std::error_code error;
    // Opened outside the `try`, since a failed open leaves no draft to remove. The umask still
    // narrows 0666.
    OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    try {
        file.WriteAll(content.AsText());
        // The content must reach the disk before the rename, or a crash could leave the new name
        // on incomplete data.
        if (durability == Durability::Synced)
            file.Sync();
        if (::rename(draft.c_str(), path.c_str()) != 0)
            ThrowIoError("replace", path);
    } catch (const IoError&) {
        // Removed through the overload that reports by `error`, so that a second failure cannot
        // hide the first.
        fs::remove(draft, error);
        throw;
    }
}

// An open `m_descriptor` marks the writer as uncommitted; `Commit` sets it to -1.
AtomicFileWriter::AtomicFileWriter(const fs::path& path, FileAccess access) : m_path(path)
{
    m_draft = PrepareDraftFor(path);
    m_descriptor =
        ::open(m_draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (m_descriptor < 0)
        ThrowIoError("open", m_draft);
}

AtomicFileWriter::~AtomicFileWriter()
{
    // Without a commit the draft is discarded and the target stays as it was. This also cleans up
    // after a failed sync, which leaves the descriptor open.
    if (m_descriptor < 0)
        return;
    ::close(m_descriptor);
    std::error_code ignored;
    fs::remove(m_draft, ignored);
}

void AtomicFileWriter::Append(std::string_view piece)
{
    if (m_descriptor < 0)
        throw InvalidOperationError("Appending to " + m_path.string() + " after its commit");
    while (!piece.empty()) {
        const ssize_t written = ::write(m_descriptor, piece.data(), piece.size());
        if (written < 0 && errno != EINTR)
            ThrowIoError("write", m_draft);
        if (written > 0)
            piece.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFileWriter::Commit(Durability durability)
{
    if (m_descriptor < 0)
        throw InvalidOperationError("Committing " + m_path.string() + " twice");
    while (durability == Durability::Synced && ::fsync(m_descriptor) != 0) {
        if (errno != EINTR)
            ThrowIoError("sync", m_draft);
    }
    // Given up before the result is known, so that the destructor cannot close the number again.
    // From here on the destructor does nothing, so each failure below removes the draft itself. An
    // interrupted close counts as done, as Linux has released the descriptor by then.
    if (::close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR) {
        const int code = errno;
        std::error_code ignored;
        fs::remove(m_draft, ignored);
        ThrowIoError("close", m_draft, code);
    }
    if (::rename(m_draft.c_str(), m_path.c_str()) != 0) {
        const int code = errno;
        std::error_code ignored;
        fs::remove(m_draft, ignored);
        ThrowIoError("replace", m_path, code);
    }
}

// Flushes the whole file system that holds `folder`, so one call can cover many files written
// without a sync of their own.
void SyncFileSystemOf(const fs::path& folder)
{
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
#ifdef __linux__
    if (::syncfs(directory.Descriptor()) != 0)
        ThrowIoError("sync", folder);
#else
    ::sync();
#endif
}

std::optional<fs::path> KeepAside(const fs::path& path)
{
    std::error_code error;
    const fs::path aside = FreeAsidePath(path);
    fs::rename(path, aside, error);
    // Null means that the file could not be moved, for example because it does not exist.
    return error ? std::nullopt : std::optional(aside);
}

// Saves the given content and leaves the file at `path` untouched.
std::optional<fs::path> KeepCopyAside(const fs::path& path, ByteView content)
{
    try {
        const fs::path aside = FreeAsidePath(path);
        WriteFileAtomically(aside, content, FileAccess::OwnerOnly);
        return aside;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

// Locks the folder itself, so no lock file is needed, and waits as long as another holder has it.
// The lock belongs to this one opening: a second `FolderLock` on the same folder waits even within
// the same process, so a thread that nests them hangs. The kernel releases it when the process
// dies.
FolderLock::FolderLock(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        ThrowIoError("create", folder, error.value());
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        ThrowIoError("open", folder);
    while (::flock(m_descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // here, with the error kept from before.
            const int code = errno;
            ::close(m_descriptor);
            ThrowIoError("lock", folder, code);
        }
    }
}

FolderLock::~FolderLock()
{
    ::close(m_descriptor);
}

std::string ReadRegularFile(const fs::path& path, std::size_t maxBytes, std::chrono::milliseconds timeLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    // Examines the opened file rather than the path, so that the file checked is the file read
    // even if the path is replaced meanwhile.
    if (::fstat(file.Descriptor(), &status) != 0)
        ThrowIoError("examine", path);
    if (!S_ISREG(status.st_mode))
        throw IoError(fmt::format("{} is no regular file", path.string()));
    // Refuses a file that is already too large before any of it is read.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw IoError(fmt::format("{} is larger than {} bytes", path.string(), maxBytes));
    // The size can still grow while the file is read.
    std::string content = file.ReadAtMost(maxBytes + 1, deadline);
    // One byte more than allowed was requested: with a limit of 100, a result of 101 shows that
    // the file grew, while 100 is still accepted.
    if (content.size() > maxBytes)
        throw IoError(fmt::format("{} is larger than {} bytes", path.string(), maxBytes));
    return content;
}

bool IsSafeFileName(std::string_view name)
{
    // The length is counted in bytes, not characters.
    return !name.empty() && name != "." && name != ".." && name.size() <= MAX_NAME_BYTES &&
           std::ranges::all_of(name, IsSafeInName);
}

std::string SafeFileName(std::string_view text)
{
    // Only the digests start with this mark, so they collide with no name that is kept.
    constexpr char DIGEST_MARK = '%';
    // A safe name that starts with the mark is hashed too, or it could equal the digest of another
    // text. So "a.txt" stays, while "a/b" and "%a" become digests. Applying this to its own digest
    // gives a different name.
    if (IsSafeFileName(text) && !text.starts_with(DIGEST_MARK))
        return std::string(text);
    return DIGEST_MARK + ToHex(Sha256(text));
}

} // namespace orbisk
