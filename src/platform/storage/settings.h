#pragma once

#include "platform/json/json_convert.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

namespace orbisk {

/// How this installation is set up: hosts, ports, client ids, folders. One JSON file, overridden from the command
/// line, and never written back. A service of the runtime; safe on any thread.
///
/// A key is a dotted path: "server.port" is {"server": {"port": ...}}. Each tier declares its own keys and defaults:
///
///     const int port = Settings::Instance().Get("server.port", 443);
class Settings {
public:
    static Settings& Instance();

    /// Loads the file named by "--settings FILE" (or else `defaultFile`), then applies each "--set key=value".
    /// Returns the other arguments. Throws ArgumentError for a malformed option, IoError if FILE does not exist.
    /// A FILE that cannot be used (unreadable, no regular file, over 1 MiB, slower than 2 s to read) stays where it is,
    /// and the defaults are used with an error in the log.
    std::vector<std::string> Load(const std::vector<std::string>& arguments, const std::filesystem::path& defaultFile);

    /// Replaces all values. A missing file leaves the defaults; so does a corrupt one, which is logged and kept aside.
    void LoadFile(const std::filesystem::path& file);

    /// Nothing if the key is absent or null. A value of the wrong kind is logged and counts as absent.
    /// A string is also read as JSON, since the command line has only strings.
    template <class T>
    std::optional<T> Find(std::string_view key) const
    {
        const std::optional<Json> stored = Stored(key);
        if (!stored)
            return std::nullopt;
        if (auto value = Converted<T>(*stored))
            return value;
        // Parsed only when the text itself will not do, as addresses are read at every request.
        if (const auto parsed = stored->is_string() ? TryParseJson(stored->get_string()) : std::nullopt)
            if (auto value = Converted<T>(*parsed))
                return value;
        ReportWrongKind(key);
        return std::nullopt;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        return Find<T>(key).value_or(std::move(fallback));
    }

    std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }

    /// A relative path counts from the folder of the settings file, or in an override from the working folder.
    std::optional<std::filesystem::path> FindPath(std::string_view key) const;

    template <class T>
    void Set(std::string_view key, const T& value)
    {
        Store(key, ToJsonValue(value));
    }

private:
    template <class T>
    static std::optional<T> Converted(const Json& value)
    {
        try {
            return As<T>(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void LoadNamedFile(const std::filesystem::path& file);
    void Use(const std::filesystem::path& file, JsonObject values);
    /// Nothing if the key is absent or null.
    std::optional<Json> Stored(std::string_view key) const;
    static void ReportWrongKind(std::string_view key);
    void Store(std::string_view key, Json value);

    mutable std::mutex m_mutex;
    Json m_values;
    std::set<std::string, std::less<>> m_overridden;
    std::filesystem::path m_folder;
};

} // namespace orbisk
