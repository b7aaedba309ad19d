#pragma once

#include <filesystem>

namespace orbisk {

/// Where the application keeps its files. A service of the runtime; immutable. The folders may not exist yet.
class AppPaths {
public:
    static AppPaths& Instance();

    /// The XDG folders, unless the settings name others: "paths.root" for all four writable ones at once, or
    /// "paths.data", "paths.cache", "paths.config", "paths.runtime" and "paths.content".
    AppPaths();

    /// "settings.json" in the XDG configuration folder.
    static std::filesystem::path DefaultSettingsFile();

    /// What must survive: accounts, saved state, installed packages.
    const std::filesystem::path& Data() const { return m_data; }
    /// What can be fetched again.
    const std::filesystem::path& Cache() const { return m_cache; }
    const std::filesystem::path& Config() const { return m_config; }
    /// For files that live only as long as the session of the computer's user, such as a page for the browser: the
    /// XDG runtime folder, or a folder in the cache on a system that has none.
    const std::filesystem::path& Runtime() const { return m_runtime; }
    /// The read-only content that ships with the application: "content" beside the executable's folder.
    const std::filesystem::path& Content() const { return m_content; }

private:
    std::filesystem::path m_data;
    std::filesystem::path m_cache;
    std::filesystem::path m_config;
    std::filesystem::path m_runtime;
    std::filesystem::path m_content;
};

} // namespace orbisk
