#pragma once

#include "platform/runtime/callback.h"
#include "platform/runtime/task.h"

#include <memory>
#include <string>

namespace orbisk {

namespace qel3 {
class GameDescriptionData;
} // namespace qel3

class Behaviour;
class HubPanels;

/// What takes the pupil out of the application for a while: quitting, links, other applications and tutoring lessons.
/// The hub owns one; pages reach it through `Current()`. Main thread only.
class LeavingFlow : public Owner {
public:
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;

    /// Where the last opened link stands.
    enum class Link {
        /// None is waited for.
        None,
        /// The system was asked to open it, and the window still has the focus.
        Opening,
        /// The window lost the focus after the link was opened; its return ends the wait.
        Away,
    };

    /// Its tasks run on `host`, and `openTutoringCatalogue` shows the tutoring entry of the catalogue.
    LeavingFlow(Behaviour& host, HubPanels& panels, Callback<> openTutoringCatalogue);
    ~LeavingFlow() override;

    /// That of the running hub; null while there is none.
    static LeavingFlow* Current();

    /// Subscribes to the escape menu's exit and the squeeze-out notice, and names the lesson that a started
    /// application is to play; called once, when the hub starts.
    void Wire();

    void Quit();
    /// The quit question's yes: the application quits a frame later, once the question has begun to close.
    void OnQuitYesPressed();
    void OnQuitNoPressed();
    /// Closes the quit question, if it is still open; another flow's question stays.
    void YesNoQuitComplete();
    /// Asks first. Only web addresses are ever opened.
    void OpenURLWithWarningMessage(std::string url);
    /// The link's question was answered yes: the link opens a frame later.
    void OnOpenURLYesPressed();
    void OnOpenURLNoPressed();
    /// Starts an installed entry once the pupil has heard that this application closes for it.
    void RunWithWarningMessage(GamePtr entry);
    /// Tells the pupil that a page did not open.
    void TellLinkNotOpened();
    bool CanStartAnotherApp() const { return !m_isRunningAnotherApp; }
    /// Covers the hub until the application has the focus again.
    void StartAnotherApp();
    bool CanLostFocus() const { return m_link == Link::None; }
    void StartLostFocus();
    void OnApplicationFocus(bool hasFocus);
    Link LinkState() const { return m_link; }

    /// Asks whether to play the lesson in the tutoring application.
    void AttentionZentorLessonRun(std::string lessonContainerName);
    void CheckZentorStatus();
    /// The lesson's question was answered yes: `CheckZentorStatus`.
    void OnZentorLessonYesPressed();
    /// The lesson's question was answered no: no lesson is handed on.
    void OnZentorLessonNoPressed();
    /// Closes the lesson's question, if it is still open; another flow's question stays.
    void YesNoZentorLessonComplete();
    const std::string& ZentorLessonUUID() const { return m_zentorLessonUUID; }
    /// While set, every session handed to another application carries the command to play this lesson.
    const std::string& ZentorLessonContainerName() const { return m_zentorLessonContainerName; }
    void SetZentorLessonContainerName(std::string name) { m_zentorLessonContainerName = std::move(name); }

    void ShowSqueezeOutAttention();
    void SqueezeOutOkPressed();
    /// The link's question has closed, whatever the answer.
    void YesNoOpenURLComplete();

private:
    Task QuitCoroutine();
    Task OpenURLCoroutine(std::string url);
    Task GiveUpLeavingIfStillHere();
    Task RunCoroutine(GamePtr entry);
    /// Ends the wait for a link, if there is one, and uncovers the hub.
    void EndLinkWait();

    Behaviour& m_host;
    HubPanels& m_panels;
    Callback<> m_openTutoringCatalogue;

    /// The link waiting for the pupil's answer.
    std::string m_tempUrl;
    Link m_link = Link::None;
    bool m_isRunningAnotherApp = false;
    std::string m_zentorLessonUUID;
    std::string m_zentorLessonContainerName;
    GamePtr m_zentorData;
};

} // namespace orbisk
