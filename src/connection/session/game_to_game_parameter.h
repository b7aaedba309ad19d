#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

class SessionData;

/// What a starter can ask of the tutoring application.
enum class ToZentorCommandType : int {
    Undefined = 0,
    PlayLessonOnline = 1,
    PlayLessonOnlineByName = 2,
    PlayLessonFile = 3,
    PlayVideoOnline = 4,
    PlayVideoFile = 5,
    PlayBook = 6,
    PlayTemplateFile = 7,
    PlayLessonFromBookByID = 8,
    PlayTemplateFromBookByID = 9,
    PlayLessonFromBookByNodeGUID = 10,
    PlayTemplateFromBookByNodeGUID = 11,
    PlayNodeFromBookByNodeContentData = 12,
    DownloadBookNodes = 13,
};

/// What one application tells another that it starts, inside the session record.
class GameToGameParameter : public QEL3JsonObject {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Its key in the session's user data.
    static std::string GetInteractionKey() { return "GameToGameParameter"; }

    /// Whether the session that this process was started with has one.
    static bool InputParameterHasBeenFound();
    /// If the session has none, or one that cannot be read: the defaults, for which `WasDeserialized()` is false.
    static GameToGameParameter ReadFromStartParameters();
    static GameToGameParameter ReadFromStartParametersFromSession(const SessionData& session);

    void WriteToSession(SessionData& session, const std::string& techName = "Orbisk") const;

    int SerializatorVersion() const override { return 3; }
    void DeserializeVersion(const Json& json, int version) override;

    /// Travels beside the JSON, not in it.
    const std::string& SenderTechName() const { return Checked(m_senderTechName); }

    /// Where to get the application concerned, and which version.
    const std::string& AndroidBundleID() const { return Checked(m_androidBundleId); }
    const std::string& AndroidVersion() const { return Checked(m_androidVersion); }
    void SetAndroidVersion(std::string value) { Checked(m_androidVersion) = std::move(value); }
    const std::string& MinAndroidVersion() const { return Checked(m_minAndroidVersion); }
    int MinAndroidBundleVersionCode() const { return Checked(m_minAndroidBundleVersionCode); }
    const std::string& MinWindowsVersion() const { return Checked(m_minWindowsVersion); }
    const std::string& WindowsURL() const { return Checked(m_windowsUrl); }

    /// The sender's options, as JSON text.
    const std::string& GameOptions() const { return Checked(m_gameOptions); }
    void SetGameOptions(std::string value) { Checked(m_gameOptions) = std::move(value); }
    const Pairs& StartParameters() const { return Checked(m_startParameters); }
    void SetStartParameters(Pairs value) { Checked(m_startParameters) = std::move(value); }

    /// The exercise that the round belongs to, and its points.
    const std::string& GUID() const { return Checked(m_guid); }
    void SetGUID(std::string value) { Checked(m_guid) = std::move(value); }
    int MaxPoints() const { return Checked(m_maxPoints); }
    void SetMaxPoints(int value) { Checked(m_maxPoints) = value; }
    int EarnedPoints() const { return Checked(m_earnedPoints); }
    void SetEarnedPoints(int value) { Checked(m_earnedPoints) = value; }

    /// What the receiver is asked to open.
    ToZentorCommandType Command() const { return Checked(m_command); }
    void SetCommand(ToZentorCommandType value) { Checked(m_command) = value; }
    const std::string& Resource() const { return Checked(m_resource); }
    void SetResource(std::string value) { Checked(m_resource) = std::move(value); }

protected:
    void MapFields(const JsonFields& fields) override;

private:
    void MapStartParameters(const JsonFields& fields);

    std::string m_senderTechName;
    std::string m_androidBundleId;
    std::string m_androidVersion;
    std::string m_minAndroidVersion;
    int m_minAndroidBundleVersionCode = 0;
    std::string m_minWindowsVersion;
    std::string m_windowsUrl;
    std::string m_gameOptions = "{}";
    Pairs m_startParameters;
    std::string m_guid;
    int m_maxPoints = 0;
    int m_earnedPoints = 0;
    ToZentorCommandType m_command = ToZentorCommandType::Undefined;
    std::string m_resource;
};

} // namespace orbisk::qel3
