#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/http/http_fwd.h"
#include "platform/runtime/task.h"

namespace orbisk {

class Label;

namespace qel3 {
class GameDescriptionData;
}

/// Asks the selected server for this application's catalogue entry.
class VersionCheckModel : public Owner {
public:
    Event<> VersionDataReceived;

    void SendGameDescriptionRequest(const std::string& techName);
    void Abort();
    const std::shared_ptr<qel3::GameDescriptionData>& CurrentGameDescriptionData() const { return m_current; }

private:
    void OnGetDescriptionResponse(const HttpRequestPtr& request, const HttpResponsePtr& response);

    HttpRequestPtr m_currentRequest;
    std::shared_ptr<qel3::GameDescriptionData> m_current;
};

class VersionCheckView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    ButtonViewElement& UpdateButton() const { return *m_updateButton; }
    void EnableMessageMode(const std::string& message);
    void ResetView() override;

private:
    AUTHORED_REF_AS(updateButton, ButtonViewElement, m_updateButton)
    AUTHORED_REF_AS(processingElement, ProcessingElement, m_processingElement)
    AUTHORED_REF_AS(messageText, Label, m_messageText)
};

/// The second screen: an outdated application offers its update and quits; any other goes on.
class VersionCheckController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> Abort;
    Event<> VersionCheckComplete;

    std::string TechName;

    void Initialize();
    void DisableModule();
    VersionCheckView& View() const { return *m_versionCheckView; }
    std::string GetLocalizedVersionString() const;

private:
    void DisableView();
    void DisableController();
    void OnVersionDataRecieved();
    void OnUpdateButtonPressed();
    void OnVersionControllerBack();
    Task QuitAfter(Seconds delay);

    AUTHORED_REF_AS(versionCheckView, VersionCheckView, m_versionCheckView)
    std::shared_ptr<VersionCheckModel> m_model;
};

} // namespace orbisk
