#include "connection/session/session_data.h"

#include "connection/auth/auth_default.h"
#include "connection/servers/server_selector.h"
#include "connection/session/game_to_game_parameter.h"
#include "core/service/constants.h"
#include "platform/device/package_bridge.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {
namespace {

constexpr auto& MARKETPLACE_TOKEN_KEY = AuthDefault::SESSION_RESTORE_DATA_QUILLEN_TOKEN_KEY;

/// A record is a few kilobytes. The file is named by whoever started the process, and must not hold up its start.
constexpr std::size_t MAX_SESSION_FILE_BYTES = 1024 * 1024;
constexpr std::chrono::milliseconds SESSION_FILE_TIME_LIMIT = std::chrono::seconds(2);

std::optional<std::string> NullIfEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional(text);
}

/// The parameter is the Base64 of either the record or the path of a file that holds it.
std::string DecodeSessionParameter(const std::string& parameter)
{
    LogWarning("Start decoding session data from Base64");
    std::string text = BytesToString(FromBase64(parameter));
    if (text.ends_with(".json")) {
        LogWarning("Start reading session file: =" + text + "=");
        text = ReadRegularFile(text, MAX_SESSION_FILE_BYTES, SESSION_FILE_TIME_LIMIT);
        std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    }
    return text;
}

struct StartSession {
    const SessionData record = SessionData::ReadFromStartParameters();
};

} // namespace

SessionSources& SessionSources::Instance()
{
    return Runtime::Get<SessionSources>();
}

SessionData SessionData::Create()
{
    const IAuth& auth = Auth::Instance();
    const ServerSelector& selector = ServerSelector::Instance();

    SessionData session;
    session.TakeAuthData();
    session.m_provider = auth.CurrentProvider();
    session.m_username = NullIfEmpty(auth.Username());
    session.m_isLoggedIn = auth.IsLoggedIn();
    session.m_app = PackageBridge::Instance().ApplicationId();
    session.m_pid = PackageBridge::Instance().ProcessId();
    session.m_localTime = DateTime::Now().ToUnixSeconds32();
    session.m_isServerSelected = selector.IsSelected();
    if (session.m_isServerSelected)
        session.m_selectedServer = selector.Current();
    session.AddStartParameter();
    return session;
}

SessionData SessionData::Create(const std::string& serializedData)
{
    SessionData session;
    session.TakeAuthData();
    session.Deserialize(serializedData);
    return session;
}

SessionData SessionData::ReadFromStartParameters()
{
    const auto parameter = PackageBridge::Instance().StartParameter("session");
    if (!parameter)
        return {};

    try {
        SessionData session;
        session.Deserialize(DecodeSessionParameter(*parameter));
        LogWarning("Got session data: " + session.MaskedJson());
        return session;
    } catch (const std::exception&) {
        // The error's text could quote the file, which may be any.
        LogWarning("The session in the start parameters is unreadable");
        return {};
    }
}

const SessionData& SessionData::ReadFromStartParametersOrGetFromCache()
{
    return Runtime::Get<StartSession>().record;
}

bool SessionData::IsAlive() const
{
    const std::string& host = SelectedServer().Host;
    return !Token().empty() && !host.empty() && host == Auth::Instance().Host() &&
           DateTime::Now().ToUnixSeconds() - m_localTime < TOKEN_MAX_AGE;
}

std::string SessionData::MarketplaceToken() const
{
    return Userdata().ContainsKey(MARKETPLACE_TOKEN_KEY) ? m_userdata[MARKETPLACE_TOKEN_KEY] : std::string();
}

void SessionData::DeserializeVersion(const Json& json, int version)
{
    if (version >= 0 && version <= SerializatorVersion())
        QEL3JsonObject::DeserializeVersion(json, version);
}

void SessionData::MapFields(const JsonFields& fields)
{
    fields.Required("oauth", m_provider);
    fields.OrDefault("token", m_token, "");
    fields.Required("pid", m_pid);
    fields.OrDefault("app", m_app);
    fields.Optional("userdata", m_userdata);
    fields.OrDefault("username", m_username, "");
    fields.Required("logged_in", m_isLoggedIn);
    fields.Since(1).Required("local_time", m_localTime);
    fields.Since(2).Required("is_server_selected", m_isServerSelected);
    if (m_isServerSelected)
        fields.Since(2).Required("selected_server", m_selectedServer);
}

void SessionData::TakeAuthData()
{
    Auth::Instance().ModifySessionData(
        SetAuthData::Unowned([this](const std::string& token, const std::map<std::string, std::string>& userData) {
            m_token = NullIfEmpty(token);
            for (const auto& [key, value] : userData)
                m_userdata.Set(key, value);
        }));
}

void SessionData::AddStartParameter()
{
    const SessionSources& sources = SessionSources::Instance();
    GameToGameParameter parameter = GameToGameParameter::ReadFromStartParametersFromSession(*this);
    if (const std::string lesson = sources.pendingLessonName().value_or(""); !lesson.empty()) {
        parameter.SetCommand(ToZentorCommandType::PlayLessonOnlineByName);
        parameter.SetResource(lesson);
    }
    if (const auto options = sources.gameOptions())
        parameter.SetGameOptions(*options);
    parameter.WriteToSession(*this, Constants::TECH_NAME);
}

std::string SessionData::MaskedJson() const
{
    constexpr char MASK[] = "********";
    SessionData masked = *this;
    masked.m_token = MASK;
    if (!MarketplaceToken().empty())
        masked.m_userdata.Set(MARKETPLACE_TOKEN_KEY, MASK);
    return masked.ToJson();
}

} // namespace orbisk::qel3
