#pragma once

#include "platform/json/json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace orbisk {

/// Small values that the application remembers between runs. A service of the runtime; safe on any thread.
/// Changes reach the disk on Save and on destruction. A corrupt file is logged and kept aside.
///
/// Two copies of the application can share one file: a save writes only the keys that this process set or deleted
/// over what is on disk at that moment, and reads back what the other wrote.
class Preferences {
public:
    /// The value to store for a key that another process has changed on disk since this one last read or wrote it.
    using Merge = std::function<Json(const Json& theirs, const Json& mine)>;

    static Preferences& Instance();

    /// "preferences.json" in the configuration folder.
    Preferences();
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool HasKey(std::string_view key) const;

    /// `fallback` if the key is absent or was set as another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    /// Without `merge`, a key that two processes set keeps the value of the later save.
    void SetString(std::string_view key, std::string_view value, Merge merge);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes atomically, readable by the owner alone. Logs a failure and returns false.
    bool Save();

    /// Copies the value of `key` as it stands to a file beside the preferences, so that a reader who could use only
    /// part of it loses nothing when it stores that part. Nothing if there is no such key or no copy could be written.
    std::optional<std::filesystem::path> KeepAside(std::string_view key) const;

private:
    Json Load(std::string_view key) const;
    void Store(std::string_view key, Json value, Merge merge = {});

    const std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    /// The file as this process last read or wrote it.
    JsonObject m_onDisk;
    JsonObject m_values;
    /// The keys set or deleted since the last save.
    std::map<std::string, Merge, std::less<>> m_changes;
    bool m_isCleared = false;
};

} // namespace orbisk
