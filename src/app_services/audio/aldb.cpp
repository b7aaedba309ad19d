/*
 * Loads the sound library from JSON on first use and keeps it in the runtime, where a caller may
 * replace it. Entries live in two lists, simple and localized, and are searched by lower-case key.
 * The add methods convert keys themselves; an entry pushed straight into a public list is
 * converted only once DataBase, or a method built on it, has run.
 */
#include "app_services/audio/aldb.h"

#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"
#include "scene/audio/audio_mixer.h"

namespace orbisk {
namespace {

template <class Entry>
std::shared_ptr<Entry> ReadCommon(const Json& json)
{
    auto entry = std::make_shared<Entry>();
    entry->Key = Read<std::string>(json, "key");
    entry->Tag = ReadOr<std::string>(json, "tag", "");
    entry->Chanel = ALDB::GetAudioMixer().FindGroup(Read<std::string>(json, "group"));
    return entry;
}

/// An entry has either a "clip", or "clips" by language code.
void AddEntry(ALDB& library, const Json& json)
{
    // If both members are present, "clips" wins. Its sounds are loaded right here, while a simple
    // entry only notes its path and loads on first use.
    if (const Json* clips = FindMember(json, "clips")) {
        const auto entry = ReadCommon<AudioDataLocalized>(json);
        for (const auto& [code, path] : AsObject(*clips))
            entry->LocalizedClips.push_back({ParseEnum<SupportedLanguages>(code), AudioClip::Load(JsonToText(path))});
        library.AddAudioData(entry);
    } else {
        const auto entry = ReadCommon<AudioDataSimple>(json);
        entry->ClipPath = Read<std::string>(json, "clip");
        library.AddAudioData(entry);
    }
}

std::shared_ptr<ALDB> LoadPackaged()
{
    const auto text = TryReadFile(AppPaths::Instance().Content() / "sounds" / "ALDB.json");
    if (!text)
        return nullptr;
    const Json json = ParseJson(*text);
    auto library = std::make_shared<ALDB>();
    library->LogLevel = ParseEnum<LogLevels>(Read<std::string>(json, "logLevel"));
    for (const Json& entry : AsArray(Member(json, "sounds")))
        AddEntry(*library, entry);
    return library;
}

// Compares keys exactly, so the caller passes lower case. Among duplicates the earliest entry is
// returned.
template <class Entry>
std::shared_ptr<AudioDataObject> FindByKey(const std::vector<std::shared_ptr<Entry>>& entries, const std::string& key)
{
    const auto found = std::ranges::find_if(entries, [&key](const auto& entry) { return entry->Key == key; });
    return found != entries.end() ? *found : nullptr;
}

} // namespace

std::shared_ptr<ALDB> ALDB::Instance()
{
    // While there is no library, each call tries the file again, so a missing file costs a read
    // attempt every time.
    if (!Runtime::Find<ALDB>())
        SetInstance(LoadPackaged());
    return Runtime::Find<ALDB>();
}

void ALDB::SetInstance(std::shared_ptr<ALDB> library)
{
    Runtime::Provide<ALDB>(std::move(library));
}

AudioMixer& ALDB::GetAudioMixer()
{
    return AudioMixer::Instance();
}

// The entry must not be null. Its key is changed in place, which everyone who shares the entry
// sees.
void ALDB::AddAudioData(std::shared_ptr<AudioDataSimple> entry)
{
    entry->Key = ToLower(entry->Key);
    SimpleTypeDB.push_back(std::move(entry));
}

void ALDB::AddAudioData(std::shared_ptr<AudioDataLocalized> entry)
{
    entry->Key = ToLower(entry->Key);
    LocalizedTypeDB.push_back(std::move(entry));
}

// Matches by address, not by key, so another entry with the same key stays. The library may hold
// the last reference, in which case the pointer dangles afterwards. Null fails both casts and does
// nothing.
void ALDB::RemoveAudioData(const AudioDataObject* entry)
{
    const auto isIt = [entry](const auto& each) { return each.get() == entry; };
    if (dynamic_cast<const AudioDataSimple*>(entry))
        std::erase_if(SimpleTypeDB, isIt);
    else if (dynamic_cast<const AudioDataLocalized*>(entry))
        std::erase_if(LocalizedTypeDB, isIt);
    else if (entry && Logs(LogLevels::Error))
        LogError("Unknown AudioData type! Only AudioDataSimple, AudioDataLocalized can be removed!");
}

std::shared_ptr<AudioDataObject> ALDB::GetData(std::string_view key) const
{
    const std::string lower = ToLower(key);
    const auto simple = FindByKey(SimpleTypeDB, lower);
    // The localized list is searched only if the simple one has no match, so a simple entry hides
    // a localized one with the same key.
    return simple ? simple : FindByKey(LocalizedTypeDB, lower);
}

// The returned list is a copy, but its entries are shared: erasing from it leaves the library
// alone, while editing an entry changes the library.
ALDB::Entries ALDB::DataBase()
{
    Entries entries(SimpleTypeDB.begin(), SimpleTypeDB.end());
    entries.insert(entries.end(), LocalizedTypeDB.begin(), LocalizedTypeDB.end());
    for (const auto& entry : entries)
        entry->Key = ToLower(entry->Key);
    return entries;
}

// Returns every entry of a repeated key, not just the extra ones: keys "Click", "back" and "click"
// count as click 2 and back 1, so both click entries remain. Several empty keys count as
// duplicates too.
ALDB::Entries ALDB::GetDuplicates()
{
    Entries entries = DataBase();
    std::map<std::string, int> uses;
    for (const auto& entry : entries)
        ++uses[entry->Key];
    std::erase_if(entries, [&uses](const auto& entry) { return uses[entry->Key] == 1; });
    return entries;
}

ALDB::Entries ALDB::GetEmptys()
{
    Entries entries = DataBase();
    std::erase_if(entries, [](const auto& entry) { return !entry->Key.empty(); });
    return entries;
}

} // namespace orbisk
