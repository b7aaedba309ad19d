/*
 * Reads and writes the bundle format. Reading eats the bytes from the front: the magic line, the
 * index up to its line break, then each entry's content by the size the index gives. No offsets
 * are stored, so the order of the list alone says where a content starts. A failed check throws,
 * so a partly read archive is never returned; writing does not repeat these checks.
 */
#include "assets/bundles/bundle_archive.h"

#include "platform/errors.h"
#include "platform/json/json.h"
#include "platform/json/json_convert.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

#include <array>

namespace orbisk {
namespace {

/// An index longer than this is not ours.
constexpr std::size_t MAX_INDEX_LENGTH = 4 << 20;

constexpr std::array DATA_EXTENSIONS = {".atlas", ".png", ".jpg", ".jpeg", ".webp", ".json",
                                        ".txt",   ".xml", ".wav", ".ogg",  ".mp3",  ".template"};

} // namespace

bool IsContainedPath(std::string_view path)
{
    if (path.empty() || path.size() > 1024)
        return false;
    for (const char each : path) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
        // there, count as below 0x20 and be refused.
        if (static_cast<unsigned char>(each) < 0x20 || each == '\\' || each == ':' || each == 0x7F)
            return false;
    }
    // The empty segment covers "/a", "a//b" and "a/" alike.
    for (const std::string& segment : Split(path, '/')) {
        if (segment.empty() || segment == "." || segment == "..")
            return false;
    }
    return true;
}

bool IsDataEntry(std::string_view path)
{
    const std::string lower = ToLower(path);
    return std::ranges::any_of(DATA_EXTENSIONS, [&](std::string_view extension) {
        // The path must be longer than the extension, so a bare ".png" is refused.
        return lower.size() > extension.size() && lower.ends_with(extension);
    });
}

BundleArchive BundleArchive::Read(std::string_view bytes)
{
    if (!bytes.starts_with(MAGIC))
        throw FormatError("Not a bundle");
    bytes.remove_prefix(MAGIC.size());
    // The first line break ends the index, so its JSON has to stand on one line.
    const auto end = bytes.find('\n');
    if (end == std::string_view::npos || end > MAX_INDEX_LENGTH)
        throw FormatError("The bundle has no index");
    const Json index = ParseJson(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);

    BundleArchive archive;
    // Qualified because, inside this class, plain `Read` would name the member function.
    archive.name = ::orbisk::Read<std::string>(index, "name");
    if (!IsContainedPath(archive.name) || archive.name.find('/') != std::string::npos)
        throw FormatError("The bundle's name is not a file name: " + archive.name);
    for (const Json& entry : AsArray(Member(index, "entries"))) {
        auto path = ::orbisk::Read<std::string>(entry, "path");
        const auto size = ::orbisk::Read<std::uint64_t>(entry, "size");
        if (!IsContainedPath(path))
            throw FormatError("The bundle entry leaves its folder: " + path);
        if (!IsDataEntry(path))
            throw FormatError("The bundle entry is not data: " + path);
        // Must come before the cut: substr would quietly return less, and remove_prefix may not go
        // past the end. With 10 bytes left, a size of 12 throws.
        if (size > bytes.size())
            throw FormatError("The bundle is cut short at " + path);
        std::string content(bytes.substr(0, size));
        bytes.remove_prefix(size);
        if (!archive.entries.emplace(std::move(path), std::move(content)).second)
            throw FormatError("The bundle holds an entry twice");
    }
    if (!bytes.empty())
        throw FormatError("The bundle has bytes after its last entry");
    return archive;
}

std::string BundleArchive::Write() const
{
    JsonArray list;
    std::string payload;
    // One loop fills both the list and the payload, which keeps their orders equal, as reading
    // requires. The order is that of the sorted paths, not that of the bundle once read.
    for (const auto& [path, content] : entries) {
        list.push_back(JsonObject{{"path", path}, {"size", content.size()}});
        payload += content;
    }
    return std::string(MAGIC) + WriteJson(JsonObject{{"name", name}, {"entries", std::move(list)}}) + "\n" + payload;
}

} // namespace orbisk
