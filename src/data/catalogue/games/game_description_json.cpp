#include "data/catalogue/games/game_description_data.h"
#include "platform/log.h"

#include <algorithm>

namespace orbisk::qel3 {

namespace {

using GameTypes = GameDescriptionData::GameTypes;

/// By the number of the kind.
constexpr std::array<std::string_view, 4> KIND_NAMES{"undefined", "application", "game", "schoolbook"};

GameTypes ReadKind(const Json& name)
{
    const auto found = std::ranges::find(KIND_NAMES, JsonToText(name));
    return found == KIND_NAMES.end() ? GameTypes::Undefined : static_cast<GameTypes>(found - KIND_NAMES.begin());
}

/// A row that may be missing, and that is written only when it has a text.
template <class Text>
void MapIfSet(const JsonFields& fields, std::string_view key, Text& text)
{
    if (fields.Source() || text != Text())
        fields.Optional(key, text);
}

/// The ways of mapping a member, for one that is kept apart.
auto Required(std::string_view key)
{
    return [key](const JsonFields& fields, auto& member) { fields.Required(key, member); };
}

auto IfSet(std::string_view key)
{
    return [key](const JsonFields& fields, auto& member) { MapIfSet(fields, key, member); };
}

} // namespace

template <class T, class Map>
void GameDescriptionData::MapSeldom(const JsonFields& fields, T SeldomFields::*field, const Map& map)
{
    T value = Seldom().*field;
    map(fields, value);
    if (fields.Source() && value != Seldom().*field)
        OwnSeldom().*field = std::move(value);
}

void GameDescriptionData::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    if (version == SerializatorVersion())
        ReadServerLayout(json);
    else if (version >= 0 && version < SerializatorVersion())
        MapFlatLayout(JsonFields::Reading(json, version));
}

Json GameDescriptionData::SerializeFlat(int version) const
{
    JsonObject json{{SERIALIZER_VERSION_KEY, version}};
    // A writing pass only reads the members.
    const_cast<GameDescriptionData*>(this)->MapFlatLayout(JsonFields::Writing(json, version));
    json["url"] = URL();
    return json;
}

void GameDescriptionData::MapFlatLayout(const JsonFields& fields)
{
    fields.Required("icon_uuid", m_icon);
    fields.Required("name", m_name);
    fields.Required("description", m_description);
    fields.Required("tech_name", m_technicalName);
    fields.Required("url", m_url);
    fields.Required("subjects", m_studySubjects);
    MapSeldom(fields, &SeldomFields::screenShots, Required("screenshots"));
    MapSeldom(fields, &SeldomFields::tags, Required("tags"));
    MapSeldom(fields.Since(1), &SeldomFields::windowsProductCode, IfSet("win_prod_code"));
    MapSeldom(fields.Since(1), &SeldomFields::windowsUpgradeCode, IfSet("upgrade_code"));
    MapIfSet(fields.Since(1), "win_build_version", m_windowsBuildVersion);
    MapIfSet(fields.Since(1), "android_bundle_id", m_androidBundleId);
    MapSeldom(fields.Since(1), &SeldomFields::iosBundleId, IfSet("ios_bundle_id"));
    MapSeldom(fields.Since(2), &SeldomFields::noInternetURLMirror, Required("no_internet_url"));
    MapSeldom(fields.Since(3), &SeldomFields::windowsBuildVersionNext, IfSet("win_build_version_next"));
    fields.Since(4).Required("infinity_experience", m_infinityExperience);

    std::vector<TargetExperience> targets;
    for (const Target& target : m_targetExperience)
        targets.emplace_back(target.subject, target.value);
    fields.Since(5).Required("target_experience", targets);
    if (fields.Source())
        SetTargets(targets);

    MapSeldom(fields.Since(6), &SeldomFields::targetMoney, Required("target_money"));
    MapIfSet(fields.Since(7), "android_version", m_androidVersion);
}

void GameDescriptionData::SetTargets(const std::vector<TargetExperience>& targets)
{
    std::vector<Target> read;
    read.reserve(targets.size());
    for (const TargetExperience& target : targets) {
        if (std::ranges::find(read, target.SubjectID(), &Target::subject) != read.end())
            throw ArgumentError(fmt::format("{} has two targets in subject {}", m_technicalName, target.SubjectID()));
        read.push_back({target.SubjectID(), target.Value()});
    }
    m_targetExperience = std::move(read);
}

void GameDescriptionData::ReadServerLayout(const Json& json)
{
    const JsonFields fields = JsonFields::Reading(json, SerializatorVersion());
    fields.Required("icons", m_icon);
    fields.Required("name", m_name);
    fields.Required("description", m_description);
    fields.Required("tech_name", m_technicalName);
    GameType = ReadKind(Member(json, "type"));
    ReadSubjectsExperience(Member(json, "subjects_experience"));

    const Json& platforms = Member(json, "platforms");
    MapPlatforms(JsonFields::Reading(Member(platforms, "android"), 0),
                 JsonFields::Reading(Member(platforms, "windows"), 0));

    // The server's scripts write an empty list as an empty object.
    const Json& tags = Member(json, "tags");
    Texts read = tags == JsonObject() ? Texts() : As<Texts>(tags);
    if (read != Seldom().tags)
        OwnSeldom().tags = std::move(read);
    fields.Required("infinity_experience", m_infinityExperience);
}

void GameDescriptionData::ReadSubjectsExperience(const Json& entries)
{
    std::vector<TargetExperience> targets;
    m_studySubjects.clear();
    for (const Json& entry : AsArray(entries)) {
        const Json& id = Member(entry, "subject_id");
        if (id.is_string())
            LogInfo(m_technicalName + " gamedata subjects_experience: expected int, got string");
        m_studySubjects.push_back(id.is_string() ? ParseNumber<int>(JsonToText(id)) : As<int>(id));
        targets.emplace_back(m_studySubjects.back(), Read<int>(entry, "experience"));
    }
    SetTargets(targets);
}

void GameDescriptionData::MapPlatforms(const JsonFields& android, const JsonFields& windows)
{
    android.Required("url", m_url);
    MapSeldom(android, &SeldomFields::screenShots, Required("screenshots"));
    MapIfSet(android, "bundle_id", m_androidBundleId);
    MapIfSet(android, "version", m_androidVersion);
    MapSeldom(android, &SeldomFields::noInternetURLMirror, IfSet("no_internet_url"));
    MapSeldom(windows, &SeldomFields::windowsUpgradeCode, IfSet("upgrade_code"));
    MapIfSet(windows, "version", m_windowsBuildVersion);
}

Json GameDescriptionData::Serialize() const
{
    JsonArray experience;
    for (const int id : StudySubjectIds())
        experience.push_back(JsonObject{{"subject_id", id}, {"experience", GetTargetExperience(id)}});

    JsonObject android;
    JsonObject windows;
    const_cast<GameDescriptionData*>(this)->MapPlatforms(JsonFields::Writing(android, 0),
                                                         JsonFields::Writing(windows, 0));

    JsonObject json = AsObject(QEL3JsonObject::Serialize());
    json["icons"] = ToJsonValue(m_icon);
    json["name"] = m_name.Serialize();
    json["description"] = m_description.Serialize();
    json["tech_name"] = m_technicalName;
    json["type"] = KIND_NAMES.at(static_cast<std::size_t>(GameType));
    json["subjects_experience"] = std::move(experience);
    json["platforms"] = JsonObject{{"android", android}, {"windows", windows}};
    json["tags"] = ToJsonValue(Tags());
    json["infinity_experience"] = m_infinityExperience;
    return json;
}

} // namespace orbisk::qel3
