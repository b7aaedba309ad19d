#pragma once

#include "platform/http/http_fwd.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/task.h"
#include "scene/objects/component.h"
#include "tools/examples/immediate_gui.h"

#include <QAbstractItemModel>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orbisk {

/// A test screen of the service framework: it draws its rows every frame, and keeps the lines that it has logged.
class ExampleScreen : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QAbstractItemModel* rows READ Rows CONSTANT)

public:
    QAbstractItemModel* Rows() { return &m_gui; }
    const std::vector<std::string>& LogLines() const { return m_log; }

protected:
    void Update() override;
    void OnDestroy() override;
    /// The screen's own rows; the logged lines follow them.
    virtual void Draw(ImmediateGui& /*gui*/) {}
    /// To the application log, and onto the screen.
    void Note(std::string line);
    /// Through the framework logger, and onto the screen.
    void Trace(std::string line);
    /// The known servers to choose from, while none is selected.
    static void DrawServerChoice(ImmediateGui& gui);
    /// Lists the default server, and waits until one is chosen.
    static Task WaitForServer();

private:
    ImmediateGui m_gui;
    std::vector<std::string> m_log;
};

/// Servers, the maintenance schedule and the sign-in form, ahead of a signed-in screen's own content.
class SignedInExample : public ExampleScreen {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Start() override;
    void Draw(ImmediateGui& gui) final;
    virtual void DrawSignedIn(ImmediateGui& gui) = 0;

private:
    std::string m_username;
    std::string m_password;
    bool m_isLoggingIn = false;
};

/// Signs in with the test account of the "examples.login" settings once the maintenance schedule is ready.
class ExampleAuthLogin : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    void Start() override;
    void Draw(ImmediateGui& gui) override { DrawServerChoice(gui); }
    Task Run();
};

/// Signs in through the social login.
class FacebookLogin : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    void Start() override;
    void Draw(ImmediateGui& gui) override { DrawServerChoice(gui); }
    Task Run();
};

/// Reports when the server comes and goes, and pings the chosen server on request.
class ExamplePing : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    void Start() override;
    void Draw(ImmediateGui& gui) override;
};

/// Registers a generated account, or only checks that it could be registered.
class ExampleRegistration : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool generate MEMBER m_generate)
    Q_PROPERTY(bool justCheckAbility MEMBER m_justCheckAbility)

public:
    const std::string& Username() const { return m_username; }
    const std::string& Password() const { return m_password; }

private:
    void Start() override;
    void Draw(ImmediateGui& gui) override;
    Task Run();

    std::string m_username;
    std::string m_password;
    bool m_generate = true;
    bool m_justCheckAbility = true;
};

/// Signs in with the "examples.school" account on the chosen server and asks for a school of which that user is the
/// administrator; it has finished when the server acknowledges the request.
class ExampleAddSchool : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Stage {
        Begin = 0,
        LookingForServers = 10,
        SelectServers = 20,
        LoadingMaintenance = 25,
        Login = 30,
        Logining = 35,
        SendEvent = 40,
        WaitingForAnswer = 50,
        End = 60
    };
    Stage CurrentStage() const { return m_stage; }

private:
    void Start() override;
    void Draw(ImmediateGui& gui) override { DrawServerChoice(gui); }
    Task Run();

    Stage m_stage = Stage::Begin;
    std::string m_eventUid;
};

/// Loads the general data's items and the player's configuration, before and after a sign-in.
class ExampleConfigLoad : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    void Start() override;
    void Draw(ImmediateGui& gui) override { DrawServerChoice(gui); }
    Task Run();
    Task SignedIn();
    void LogConfig(int step);
};

/// Loads the general data's items.
class ExampleItemsLoad : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT
    void Start() override;
    void Draw(ImmediateGui& gui) override { DrawServerChoice(gui); }
    Task Run();
    Task Load();
};

/// One load button per data item of the player, and its ready label once it has loaded.
class ExamplePlayerProfileLoading : public SignedInExample {
    Q_OBJECT
    QML_ELEMENT
    void DrawSignedIn(ImmediateGui& gui) override;
};

/// Chains of container requests, one after the other, and the time that they take.
class ExampleLoadContainerByUUID : public SignedInExample {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Testing() const { return m_testing; }

private:
    void DrawSignedIn(ImmediateGui& gui) override;
    void SetTesting(bool testing);
    void SendNext(int left, bool authorized);
    void OnAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::string m_uuid;
    bool m_testing = false;
    Seconds m_timeStamp{};
    bool m_authorized = false;
};

/// Signs in, saves the session to a file, and restores it after a sign-out.
class ExampleSaveRestoreSession : public ExampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char PATH[] = "afc64076930b4b5784fc0010ef5604b5.txt";
    static std::filesystem::path SessionFile();

private:
    void Start() override;
    void Draw(ImmediateGui& gui) override;
    void Append(const std::string& line);
    void OnListChanged();
    void LoadAccounts();
    void OnAccounts(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::string m_username;
    std::string m_password;
    std::string m_serverName;
    std::string m_request;
    std::string m_text;
    bool m_processing = false;
};

} // namespace orbisk
