#pragma once

#include "connection/servers/server_info.h"
#include "core/json/qel3_json_object.h"
#include "core/service/auth.h"

namespace orbisk::qel3 {

/// What higher tiers add to each new session record. Either may be left empty.
struct SessionSources {
    static SessionSources& Instance();

    /// The container name of the lesson that the started application is to play; empty if there is none.
    Delegate<std::string()> pendingLessonName;
    /// The JSON text of the options in force.
    Delegate<std::string()> gameOptions;
};

/// A snapshot of a sign-in, which carries it to the next start or to another application.
/// Its JSON holds tokens: never log it, and write it only with `FileAccess::OwnerOnly`.
class SessionData : public QEL3JsonObject {
public:
    static constexpr int TOKEN_MAX_AGE = 86400;

    /// The present sign-in, with this application's start parameter for whoever receives it.
    static SessionData Create();
    /// Throws if the text is no session record.
    static SessionData Create(const std::string& serializedData);

    /// The record that this process was started with. If there is none, or it cannot be read, an empty one, for which
    /// `WasDeserialized()` is false.
    static SessionData ReadFromStartParameters();
    static const SessionData& ReadFromStartParametersOrGetFromCache();

    int SerializatorVersion() const override { return 2; }

    /// Whether it is worth restoring: it has a token, of the present host, that is less than a day old.
    bool IsAlive() const;

    OAuthProvider Provider() const { return Checked(m_provider); }
    void SetProvider(OAuthProvider provider) { Checked(m_provider) = provider; }
    std::string Token() const { return Checked(m_token).value_or(""); }
    void SetToken(std::string token) { Checked(m_token) = std::move(token); }
    std::string MarketplaceToken() const;
    std::string Username() const { return Checked(m_username).value_or(""); }
    void SetUsername(std::string username) { Checked(m_username) = std::move(username); }
    bool IsLoggedIn() const { return Checked(m_isLoggedIn); }

    /// The process and the package that wrote it.
    int PID() const { return Checked(m_pid); }
    const std::string& App() const { return Checked(m_app); }
    void SetApp(std::string app) { Checked(m_app) = std::move(app); }

    /// When it was made: the device's local time, counted in seconds from 1970 as if it were UTC.
    int LocalTime() const { return Checked(m_localTime); }

    const UserData& Userdata() const { return Checked(m_userdata); }
    UserData& Userdata() { return Checked(m_userdata); }

    /// Has no host if the writer had selected none.
    const ServerInfo& SelectedServer() const { return Checked(m_selectedServer); }

    void DeserializeVersion(const Json& json, int version) override;

protected:
    void MapFields(const JsonFields& fields) override;

private:
    void TakeAuthData();
    void AddStartParameter();
    std::string MaskedJson() const;

    OAuthProvider m_provider = OAuthProvider::None;
    /// These two are written as null when nobody was signed in.
    std::optional<std::string> m_token = "";
    std::optional<std::string> m_username = "";
    int m_pid = -1;
    std::string m_app;
    UserData m_userdata;
    bool m_isLoggedIn = false;
    int m_localTime = 0;
    bool m_isServerSelected = false;
    ServerInfo m_selectedServer;
};

} // namespace orbisk::qel3
