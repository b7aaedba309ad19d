#include "connection/session/game_to_game_parameter.h"

#include "connection/session/session_data.h"
#include "platform/log.h"

namespace orbisk::qel3 {
namespace {

constexpr char SENDER_KEY[] = "sender_techname";

} // namespace

bool GameToGameParameter::InputParameterHasBeenFound()
{
    return SessionData::ReadFromStartParametersOrGetFromCache().Userdata().ContainsKey(GetInteractionKey());
}

GameToGameParameter GameToGameParameter::ReadFromStartParameters()
{
    return ReadFromStartParametersFromSession(SessionData::ReadFromStartParametersOrGetFromCache());
}

GameToGameParameter GameToGameParameter::ReadFromStartParametersFromSession(const SessionData& session)
{
    const UserData& userdata = session.Userdata();
    if (!userdata.ContainsKey(GetInteractionKey()))
        return {};

    try {
        GameToGameParameter parameter;
        parameter.Deserialize(userdata[GetInteractionKey()]);
        if (userdata.ContainsKey(SENDER_KEY))
            parameter.m_senderTechName = userdata[SENDER_KEY];
        return parameter;
    } catch (const std::exception& error) {
        LogWarning(std::string("The starting application's parameter is unreadable: ") + error.what());
        return {};
    }
}

void GameToGameParameter::WriteToSession(SessionData& session, const std::string& techName) const
{
    session.Userdata().Set(SENDER_KEY, techName);
    session.Userdata().Set(GetInteractionKey(), ToJson());
}

void GameToGameParameter::DeserializeVersion(const Json& json, int version)
{
    LogInfo("Deserialize----------------------------");
    if (version >= 0 && version <= SerializatorVersion())
        QEL3JsonObject::DeserializeVersion(json, version);
}

void GameToGameParameter::MapFields(const JsonFields& fields)
{
    fields.Since(3).Required("min_android_version", m_minAndroidVersion);
    fields.Required("min_windows_version", m_minWindowsVersion);
    fields.Since(3).Required("android_version", m_androidVersion);
    fields.Required("android_bundle_id", m_androidBundleId);
    fields.Write("min_android_bundle_version_code", m_minAndroidBundleVersionCode);
    fields.Required("windows_url", m_windowsUrl);
    MapStartParameters(fields);
    fields.Since(1).Required("gameoptions", m_gameOptions);
    fields.Since(2).Required("guid", m_guid);
    fields.Since(2).Required("max_points", m_maxPoints);
    fields.Since(2).Required("earned_points", m_earnedPoints);
    fields.Since(2).Required("command", m_command);
    fields.Since(2).Required("resource", m_resource);
}

void GameToGameParameter::MapStartParameters(const JsonFields& fields)
{
    JsonObject object;
    for (const auto& [key, value] : m_startParameters)
        object[key] = value;
    fields.Required("start_parameters", object);
    if (!fields.Source())
        return;

    m_startParameters.clear();
    for (const auto& member : object)
        m_startParameters.emplace_back(member.key(), JsonToText(member.value()));
}

} // namespace orbisk::qel3
