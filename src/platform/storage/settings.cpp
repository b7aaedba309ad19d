/*
 * Holds one JSON tree of settings, filled from a file and then overlaid from the command line.
 * Load parses the arguments, lets LoadNamedFile or LoadFile replace the whole tree through Use,
 * and applies the overrides last, because Use discards whatever was set before. Stored and Store
 * walk the tree by dotted key under the mutex. m_overridden remembers which keys were set, which
 * decides where FindPath starts a relative path.
 */
#include "platform/storage/settings.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/json_file.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace orbisk {
namespace {

namespace fs = std::filesystem;

/// A settings file is a few hundred bytes. The one the command line names may be anything, and must not hold up the
/// start.
constexpr std::size_t MAX_NAMED_FILE_BYTES = 1024 * 1024;
constexpr std::chrono::milliseconds NAMED_FILE_TIME_LIMIT = std::chrono::seconds(2);

// A repeated --settings keeps the last file. The overrides keep their order, so a later --set of
// the same key replaces an earlier one.
struct CommandLine {
    std::optional<fs::path> file;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::vector<std::string> others;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        if (option != "--settings" && option != "--set") {
            line.others.push_back(option);
            continue;
        }
        if (next == arguments.end())
            throw ArgumentError(option + " needs a value");
        const std::string& value = *next++;
        // The split is at the first equals sign: "a.b=c=d" sets "a.b" to "c=d", and "a=" sets an
        // empty string. "=x" and a text without the sign are refused.
        if (option == "--settings")
            line.file = value;
        else if (const std::size_t equals = value.find('='); equals != 0 && equals != value.npos)
            line.overrides.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        else
            throw ArgumentError("--set needs key=value");
    }
    return line;
}

} // namespace

Settings& Settings::Instance()
{
    return Runtime::Get<Settings>();
}

std::vector<std::string> Settings::Load(const std::vector<std::string>& arguments, const fs::path& defaultFile)
{
    const CommandLine line = ParseCommandLine(arguments);
    // LoadNamedFile would only log a missing file and carry on, so this check is what makes it an
    // error. Nothing has been replaced yet when it throws.
    if (std::error_code ignored; line.file && !fs::exists(*line.file, ignored))
        throw IoError(Format("The settings file {0} does not exist", line.file));
    if (line.file)
        LoadNamedFile(*line.file);
    else
        LoadFile(defaultFile);
    for (const auto& [key, value] : line.overrides)
        Set(key, value);
    return line.others;
}

void Settings::LoadFile(const fs::path& file)
{
    Use(file, LoadJsonObjectOrKeepAside(file));
}

void Settings::LoadNamedFile(const fs::path& file)
{
    // Stays empty if reading or parsing throws, so that Use still clears the old values and sets
    // the folder.
    JsonObject values;
    try {
        values = AsObject(ParseJson(ReadRegularFile(file, MAX_NAMED_FILE_BYTES, NAMED_FILE_TIME_LIMIT)));
    } catch (const Error& error) {
        // Whoever named the file keeps it: moved away, the same command would not start again.
        LogError(Format("The settings file {0} cannot be used ({1}), so Orbisk starts with its default settings. "
                        "Mend or replace the file and start again.",
                        file, error));
    }
    Use(file, std::move(values));
}

void Settings::Use(const fs::path& file, JsonObject values)
{
    std::error_code ignored;
    const std::scoped_lock lock(m_mutex);
    m_values = std::move(values);
    // Made absolute now, so that a later change of the working folder does not move the paths that
    // count from here.
    m_folder = fs::absolute(file, ignored).parent_path();
    m_overridden.clear();
}

std::optional<fs::path> Settings::FindPath(std::string_view key) const
{
    const auto text = Find<std::string>(key);
    if (IsNullOrEmpty(text))
        return std::nullopt;
    // Taken only after Find, which locks the same non-recursive mutex inside Stored; locking
    // earlier would block forever.
    const std::scoped_lock lock(m_mutex);
    // With the file in /srv/conf and the process working in /srv, "data" gives /srv/conf/data from
    // the file but /srv/data from an override. An absolute text replaces m_folder in the join.
    return m_overridden.contains(key) ? fs::absolute(*text) : m_folder / *text;
}

std::optional<Json> Settings::Stored(std::string_view key) const
{
    const std::scoped_lock lock(m_mutex);
    const Json* value = &m_values;
    for (const std::string& name : Split(key, '.')) {
        value = FindMember(*value, name);
        if (!value || value->is_null())
            return std::nullopt;
    }
    return *value;
}

void Settings::ReportWrongKind(std::string_view key)
{
    LogWarning(Format("The setting \"{0}\" has a value of the wrong kind, so its default is used", key));
}

void Settings::Store(std::string_view key, Json value)
{
    const std::scoped_lock lock(m_mutex);
    Json* slot = &m_values;
    // A value in the way that is no object gives way to one: storing "server.port" over {"server":
    // 5} loses the 5. Missing levels are created as the walk reaches them.
    for (const std::string& name : Split(key, '.'))
        slot = &(slot->is_object() ? slot->get_object() : slot->emplace_object())[name];
    *slot = std::move(value);
    m_overridden.emplace(key);
}

} // namespace orbisk
