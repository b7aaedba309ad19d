#pragma once

#include "platform/http/http_fwd.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
}

/// Asks the school server's catalogue for this application's own entry, and offers its download link when the
/// installed version is not the one named there. Main thread only.
class CheckUpdatePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonClosePressed;
    Event<> OnButtonUpdatePressed;
    /// No answer, an error, or no entry of this name.
    Event<> OnCheckUpdateFailed;
    Event<> OnCheckUpdateCompleteUpToDate;
    /// The panel is already showing.
    Event<> OnCheckUpdateCompleteNeedUpdate;

    void Check(const std::string& techName);
    void LoadGameData(const std::string& techName);

    /// The answer to the last check; null when none came.
    const HttpResponsePtr& LastAnswer() const { return m_lastAnswer; }

    Q_INVOKABLE void DoButtonClosePressed() { OnButtonClosePressed.Raise(); }
    Q_INVOKABLE void DoButtonUpdatePressed();

private:
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::shared_ptr<qel3::GameDescriptionData> current_app_data;
    HttpResponsePtr m_lastAnswer;
};

} // namespace orbisk
