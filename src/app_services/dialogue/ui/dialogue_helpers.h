#pragma once

#include "app_services/dialogue/runner/dialogue_listener.h"
#include "app_services/dialogue/runner/dialogue_ui.h"

// Small components of dialogue scenes.

namespace orbisk {

/// The switches of a dialogue screen, which the reply wheel obeys. The one that started last is `Instance()`.
class DlgUiConfig : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(bool, ShowExitDlgButton, true)
    AUTHORED(bool, ShowOptionsGearButton, true)
    AUTHORED(bool, EscKeyExitsDialogue)
    AUTHORED(bool, EscKeyEntersEscMenu, true)

    static DlgUiConfig* Instance();
    static void SetInstance(DlgUiConfig* config);

private:
    void Start() override { SetInstance(this); }
};

/// Stops the voice when the player goes on past a line. It sits on the dialogue manager's object; `Init()` puts it
/// there once.
class DlgManMessageWatcher : public Component, public IDialogueListener {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Init();
    static DlgManMessageWatcher* Instance();

    void OnConversationContinue() override;
    void OnConversationCancelled() override {}
};

/// Keeps the last line of the conversant and the last line of the player on screen together. Lines of anyone else
/// are not shown.
class DualSubtitleDialogueUI : public DialogueUI {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowSubtitle(const Subtitle& subtitle) override;
    void HideSubtitle(const Subtitle& /*subtitle*/) override {}
    void ShowResponses(const Subtitle& subtitle, const std::vector<DialogueResponse>& responses,
                       float timeout) override;
};

/// Counts releases of Space into a dialogue variable, within `Min` and `Max`.
class ClickCount : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_TEXT(Variable)
    AUTHORED(int, Increment, 1)
    AUTHORED(int, Min)
    AUTHORED(int, Max, 100)
    /// False leaves the counting to `Count()`, for a button.
    AUTHORED(bool, ListensToSpace, true)

    /// What a release of Space does.
    Q_INVOKABLE void Count();

private:
    void Update() override;
};

} // namespace orbisk
