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

Preferences::Preferences(std::filesystem::path file)
    : m_file(std::move(file)), m_values(LoadJsonObjectOrKeepAside(m_file))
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
    m_changed |= EraseKey(m_values, key);
}

void Preferences::DeleteAll()
{
    const std::scoped_lock lock(m_mutex);
    m_changed |= !m_values.empty();
    m_values.clear();
}

bool Preferences::Save()
{
    try {
        // The lock covers the write, so that an older state cannot overtake a newer one.
        const std::scoped_lock lock(m_mutex);
        if (m_changed)
            WriteFileAtomically(m_file, WriteIndentedJson(m_values), FileAccess::OwnerOnly);
        m_changed = false;
        return true;
    } catch (const Error& error) {
        LogError(std::string("The preferences were not saved. ") + error.what());
        return false;
    }
}

Json Preferences::Load(std::string_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const Json* value = FindMember(m_values, key);
    return value ? *value : Json();
}

void Preferences::Store(std::string_view key, Json value)
{
    const std::scoped_lock lock(m_mutex);
    Json& slot = m_values[key];
    m_changed |= slot != value;
    slot = std::move(value);
}

} // namespace orbisk
