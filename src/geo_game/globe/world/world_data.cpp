/*
 * Decodes the binary world file and hands out its detail levels. `Reader` walks the bytes strictly
 * forwards, so the order of its calls is the file's layout. `Load` decodes the head and the
 * coarsest level, and notes for each finer level the byte range it occupies. `DetailLevels` later
 * runs the stored reader for such a level, once, which fetches that range through the
 * `OpenWorldFile` shared by all the readers.
 */
#include "geo_game/globe/world/world_data.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbisk {
namespace {

// Numbers are copied from the file byte for byte, with no swapping.
static_assert(std::endian::native == std::endian::little);

/// The counterpart of content/world/world_file.mjs.
class Reader {
public:
    // Keeps a view, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    // Copied with memcpy because texts of any length come before, which leaves numbers at
    // unaligned offsets. `T` must be trivially copyable, and its memory layout is the file's:
    // `Mainland` is read whole.
    template <class T>
    T Value()
    {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string Text() { return std::string(Take(Value<std::uint32_t>())); }

    // For items of fixed size, after a count of items rather than bytes. `Take` checks the length
    // before the vector is allocated, so a damaged count throws instead of claiming memory.
    template <class T>
    std::vector<T> Values()
    {
        const std::string_view bytes = Take(Value<std::uint32_t>() * sizeof(T));
        std::vector<T> values(bytes.size() / sizeof(T));
        bytes.copy(reinterpret_cast<char*>(values.data()), bytes.size());
        return values;
    }

    // For items of varying size, each read by the given member function.
    template <class T>
    std::vector<T> List(T (Reader::*readItem)())
    {
        const auto count = Value<std::uint32_t>();
        std::vector<T> items;
        // The world is kept as long as the game runs, so without room to grow. Every item takes a byte or more: a
        // count beyond the bytes left is a file cut short, found as the items are read.
        items.reserve(std::min<std::size_t>(count, m_rest.size()));
        for (auto left = count; left > 0; --left)
            items.push_back((this->*readItem)());
        return items;
    }

    // The members of a braced list are evaluated from left to right.

    CountryRecord Record()
    {
        // Designated initializers must keep the declaration order, so the order of the fields in
        // `CountryRecord` is tied to that of the file.
        return {.code = Text(),
                .threeLetterCode = Text(),
                .name = Text(),
                .continent = ParseEnum<ContinentType>(Text()),
                .parentCode = Text(),
                .population = Value<std::int32_t>(),
                .area = Value<std::int32_t>(),
                .languageKeys = List(&Reader::Text),
                .color = Value<glm::vec4>(),
                .mainland = Value<Mainland>(),
                .capital = Value<glm::vec3>(),
                .markerPlace = Value<glm::vec3>(),
                .hasMarker = Value<std::uint32_t>() != 0};
    }

    LandPatch Patch()
    {
        return {.shape = Value<std::uint32_t>(),
                .center = Value<glm::vec3>(),
                .radius = Value<float>(),
                .ringSizes = Values<std::uint16_t>(),
                .vertices = Values<glm::vec3>(),
                .triangles = Values<LandPatch::Triangle>()};
    }

    DetailLevel Level() { return {.tolerance = Value<float>(), .patches = List(&Reader::Patch)}; }

    /// Steps over what `Level` would read.
    void SkipLevel()
    {
        // Has to match `Level` and `Patch` field by field: a field added there but not here would
        // shift the start of each level after it.
        Value<float>();
        for (auto left = Value<std::uint32_t>(); left > 0; --left) {
            Value<std::uint32_t>();
            Value<glm::vec3>();
            Value<float>();
            SkipValues<std::uint16_t>();
            SkipValues<glm::vec3>();
            SkipValues<LandPatch::Triangle>();
        }
    }

    std::size_t Left() const { return m_rest.size(); }

private:
    template <class T>
    void SkipValues()
    {
        // Passes over the items without copying them: a count of 3 vertices skips 36 bytes.
        Take(std::size_t{Value<std::uint32_t>()} * sizeof(T));
    }

    std::string_view Take(std::size_t size)
    {
        // Checked before anything is consumed. Every read goes through here, so a short file ends
        // in this error and not in a read past the end.
        if (size > m_rest.size())
            throw FormatError("The world file is cut short");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    // What is still unread; it shrinks from the front.
    std::string_view m_rest;
};

/// The world file, held open from its first reading: a file replaced meanwhile, as an update of the application does,
/// keeps the contents it had for as long as it is open.
class OpenWorldFile {
public:
    // A failed open is not reported here: the descriptor stays negative and `Read` throws.
    explicit OpenWorldFile(const std::filesystem::path& path) : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {}
    // A copy would close the same descriptor a second time.
    OpenWorldFile(const OpenWorldFile&) = delete;
    OpenWorldFile& operator=(const OpenWorldFile&) = delete;
    ~OpenWorldFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    /// `size` bytes from `offset`, where the file must still be `fileSize` long.
    std::string Read(std::uintmax_t fileSize, std::size_t offset, std::size_t size) const
    {
        struct stat status {};
        if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0 || std::uintmax_t(status.st_size) != fileSize)
            throw FormatError("The world file has changed since it was read");
        std::string bytes(size, '\0');
        // pread may deliver less than was asked, so reading goes on until the range is full. Each
        // call names its own offset and leaves the file position alone, so threads can read
        // different levels through one descriptor.
        for (std::size_t done = 0; done < size;) {
            const ssize_t got = ::pread(m_descriptor, bytes.data() + done, size - done, off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            // Zero means that the file ended before the range did.
            if (got <= 0)
                throw FormatError("The world file has changed since it was read");
            done += std::size_t(got);
        }
        return bytes;
    }

private:
    int m_descriptor;
};

/// Reads what comes before the levels.
WorldData Head(Reader& reader)
{
    // Comes first, since everything after it is read by this version's layout.
    if (reader.Text() != "orbisk-world-2")
        throw FormatError("The world file is of another version");
    return {.countries = reader.List(&Reader::Record), .neutralColors = reader.Values<glm::vec4>()};
}

} // namespace

// These levels get no reader, so `operator[]` returns them as they are. Each sits behind a pointer
// because a once_flag can be neither copied nor moved.
DetailLevels::DetailLevels(std::vector<DetailLevel> levels)
{
    for (DetailLevel& level : levels) {
        m_levels.push_back(std::make_shared<Level>());
        m_levels.back()->tolerance = level.tolerance;
        m_levels.back()->level = std::move(level);
    }
}

// The coarsest goes last and has no reader, which gives every deferred level a next one to fall
// back on.
DetailLevels::DetailLevels(std::vector<Deferred> finer, DetailLevel coarsest)
{
    for (Deferred& deferred : finer) {
        m_levels.push_back(std::make_shared<Level>());
        m_levels.back()->tolerance = deferred.tolerance;
        m_levels.back()->reader = std::move(deferred.read);
    }
    m_levels.push_back(std::make_shared<Level>());
    m_levels.back()->tolerance = coarsest.tolerance;
    m_levels.back()->level = std::move(coarsest);
}

const DetailLevel& DetailLevels::operator[](std::size_t index) const
{
    // Throws std::out_of_range for an index past the end.
    Level& level = *m_levels.at(index);
    // Threads that ask for the same level meanwhile wait here until it is ready.
    std::call_once(level.read, [&] {
        if (!level.reader)
            return;
        try {
            // A failure is caught inside the call, so it counts as done and the read is not tried
            // again.
            level.level = level.reader();
        } catch (const std::exception& error) {
            LogError(fmt::format("The world's level {} could not be read: {}", index, error.what()));
            // Asks for the next level in the same way, under that level's own flag. If levels 0
            // and 1 of three both fail, each ends up with a copy of level 2. `Tolerance(index)`
            // still gives the value listed for the failed level.
            level.level = (*this)[index + 1];
        }
        // Lets go of the reader's share of the file, which closes with the last share.
        level.reader = nullptr;
    });
    return level.level;
}

WorldData WorldData::Load()
{
    return Load(AppPaths::Instance().Content() / "world" / "world.bin");
}

WorldData WorldData::Load(const std::filesystem::path& path)
{
    auto file = std::make_shared<const OpenWorldFile>(path);
    const std::string bytes = ReadFile(path);
    Reader reader(bytes);
    WorldData world = Head(reader);
    const auto count = reader.Value<std::uint32_t>();
    // Also guards the `count - 1` below, which would wrap around for zero.
    if (count == 0)
        throw FormatError("The world file has no land");
    // Each level but the coarsest is skipped here and read from the file when first asked for.
    const std::uintmax_t fileSize = bytes.size();
    std::vector<DetailLevels::Deferred> finer;
    for (auto left = count - 1; left > 0; --left) {
        const std::size_t from = bytes.size() - reader.Left();
        // A second reader peeks at the tolerance, so that `SkipLevel` still starts at the level's
        // first byte.
        const auto tolerance = Reader(std::string_view(bytes).substr(from)).Value<float>();
        reader.SkipLevel();
        // In a file of 1000 bytes with 900 left before the skip and 600 after it, the level starts
        // at 100 and is 300 long.
        const std::size_t size = bytes.size() - reader.Left() - from;
        // Captures the open file and plain numbers, nothing of `bytes`, which is gone when `Load`
        // returns.
        finer.push_back({tolerance, [file, fileSize, from, size] {
                             const std::string part = file->Read(fileSize, from, size);
                             Reader level(part);
                             DetailLevel read = level.Level();
                             // Bytes left over show that the range does not hold this level. The
                             // error is handled in `DetailLevels`, which puts the coarser level in
                             // its place.
                             if (level.Left() != 0)
                                 throw FormatError("The world file's level is not where it was");
                             return read;
                         }});
    }
    // After the loop the reader stands at the last level, the coarsest, which is decoded at once.
    world.levels = DetailLevels(std::move(finer), reader.Level());
    return world;
}

std::string WorldData::FlagPath(const std::string& code)
{
    return AppPaths::Instance().Content() / "world" / "flags" / (code + ".png");
}

// Decodes every level at once and copies what it needs, so `bytes` may go after the call.
WorldData WorldData::Parse(std::string_view bytes)
{
    Reader reader(bytes);
    WorldData world = Head(reader);
    world.levels = DetailLevels(reader.List(&Reader::Level));
    return world;
}

} // namespace orbisk
