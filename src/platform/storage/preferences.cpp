/*
 * Keeps keyed values in memory and merges them into a shared JSON file on save. Setters change
 * m_values at once and note the key in m_changes; getters read m_values alone, so what another
 * process wrote shows up only after a Save that had something pending. Save rereads the file under
 * both locks, replays the noted keys over it and makes the result the new m_onDisk and m_values.
 * One mutex guards this state.
 */
#include "platform/storage/preferences.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/json_file.h"

namespace orbisk {

Preferences& Preferences::Instance()
{
    return Runtime::Get<Preferences>();
}

Preferences::Preferences() : Preferences(AppPaths::Instance().Config() / "preferences.json") {}

// Members are initialised in the order of their declaration, so the class must keep declaring
// m_file before m_onDisk and m_onDisk before m_values: each is built from the one before.
Preferences::Preferences(std::filesystem::path file)
    : m_file(std::move(file)), m_onDisk(LoadJsonObjectOrKeepAside(m_file)), m_values(m_onDisk)
{}

Preferences::~Preferences()
{
    Save();
}

bool Preferences::HasKey(std::string_view key) const
{
    return !Load(key).is_null();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const Json value = Load(key);
    return value.is_string() ? As<std::string>(value) : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const Json value = Load(key);
    return IsInt(value) ? As<int>(value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const Json value = Load(key);
    return value.is_double() ? As<float>(value) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Store(key, ToJsonValue(value));
}

void Preferences::SetString(std::string_view key, std::string_view value, Merge merge)
{
    Store(key, ToJsonValue(value), std::move(merge));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Store(key, ToJsonValue(value));
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Store(key, ToJsonValue(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    const std::scoped_lock lock(m_mutex);
    EraseKey(m_values, key);
    // The empty Merge only fills the slot: Save finds no value for the key in m_values and erases
    // it from the file without looking at the merge.
    m_changes.insert_or_assign(std::string(key), Merge());
}

void Preferences::DeleteAll()
{
    const std::scoped_lock lock(m_mutex);
    m_values.clear();
    // Earlier changes no longer matter, as the flag makes Save start from an empty object. Keys
    // set after this are noted afresh and survive.
    m_changes.clear();
    m_isCleared = true;
}

bool Preferences::Save()
{
    try {
        // The lock covers the write, so that an older state cannot overtake a newer one.
        const std::scoped_lock lock(m_mutex);
        if (m_changes.empty() && !m_isCleared)
            return true;
        // And the folder's lock keeps another process from writing between this read and this write.
        const FolderLock folder(m_file.has_parent_path() ? m_file.parent_path() : ".");
        const JsonObject theirs = LoadJsonObjectOrKeepAside(m_file);
        JsonObject merged = m_isCleared ? JsonObject() : theirs;
        for (const auto& [key, merge] : m_changes) {
            const Json* mine = FindMember(m_values, key);
            if (!mine) {
                EraseKey(merged, key);
                continue;
            }
            const Json* stored = FindMember(theirs, key);
            const Json* seen = FindMember(m_onDisk, key);
            // If this process last saw 1, another stored 2 and this one sets 3, then merge(2, 3)
            // decides, or 3 wins without a merge. If the other process deleted the key, stored is
            // null and 3 is written.
            const bool isChangedElsewhere = stored && (!seen || *seen != *stored);
            merged[key] = merge && isChangedElsewhere ? merge(*stored, *mine) : *mine;
        }
        if (merged != theirs)
            WriteFileAtomically(m_file, WriteIndentedJson(merged), FileAccess::OwnerOnly);
        // Reached only once the write has succeeded. When it throws, m_changes and m_isCleared
        // stay as they were, so the next Save tries again.
        m_onDisk = merged;
        m_values = std::move(merged);
        m_changes.clear();
        m_isCleared = false;
        return true;
    } catch (const Error& error) {
        LogError(std::string("The preferences were not saved. ") + error.what());
        return false;
    }
}

std::optional<std::filesystem::path> Preferences::KeepAside(std::string_view key) const
{
    const Json value = Load(key);
    if (value.is_null())
        return std::nullopt;
    // For the key "layout" in "preferences.json" the copy is named
    // "preferences.json.layout.corrupt", or a numbered variant.
    return KeepCopyAside(m_file.string() + "." + SafeFileName(key), JsonToText(value));
}

Json Preferences::Load(std::string_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const Json* value = FindMember(m_values, key);
    return value ? *value : Json();
}

void Preferences::Store(std::string_view key, Json value, Merge merge)
{
    const std::scoped_lock lock(m_mutex);
    m_values[key] = std::move(value);
    m_changes.insert_or_assign(std::string(key), std::move(merge));
}

} // namespace orbisk
