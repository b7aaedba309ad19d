#pragma once

#include "platform/json/json.h"

#include <filesystem>
#include <mutex>

namespace orbisk {

/// Small values that the application remembers between runs. A service of the runtime; safe on any thread.
/// Changes reach the disk on Save and on destruction. A corrupt file is logged and kept aside.
class Preferences {
public:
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
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes atomically, readable by the owner alone. Logs a failure and returns false.
    bool Save();

private:
    Json Load(std::string_view key) const;
    void Store(std::string_view key, Json value);

    const std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    JsonObject m_values;
    bool m_changed = false;
};

} // namespace orbisk
