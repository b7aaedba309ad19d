#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orbisk {

/// The file format of a bundle: data only, never code. A bundle is
///
///     ORBISK-BUNDLE 1\n
///     {"name": "a_icons_sd", "entries": [{"path": "atlas/a_icons_sd.atlas", "size": 1234}, ...]}\n
///     the bytes of each entry, in the order of the list
///
/// An entry's path is relative and stays inside the bundle; its extension says what it holds, and only the kinds that
/// `IsDataEntry` lists are accepted: pictures, atlas descriptions, texts, sounds and declarative templates.
struct BundleArchive {
    static constexpr std::string_view MAGIC = "ORBISK-BUNDLE 1\n";

    using Entries = std::map<std::string, std::string, std::less<>>;

    std::string name;
    /// Path within the bundle -> content.
    Entries entries;

    /// Throws FormatError for anything but a well-formed bundle of data entries.
    static BundleArchive Read(std::string_view bytes);
    std::string Write() const;
};

/// A relative path of "/"-separated segments that cannot leave the folder it is resolved in: no "..", ".", empty or
/// absolute segment, no backslash, drive colon or control character.
bool IsContainedPath(std::string_view path);

/// Whether the extension of `path` is one of the data kinds that a bundle may hold.
bool IsDataEntry(std::string_view path);

} // namespace orbisk
