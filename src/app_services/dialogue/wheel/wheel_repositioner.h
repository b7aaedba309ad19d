#pragma once

#include "app_services/dialogue/runner/conversation_state.h"
#include "app_services/dialogue/wheel/reply_buttons.h"
#include "app_services/dialogue/wheel/wheel_layout.h"

#include <functional>
#include <optional>

namespace orbisk {

class DialogueUI;
class DlgUiConfig;

/// Lays the replies of the dialogue runner out on a wheel of five buttons, by each reply's "ReplyOrder" and
/// "OverrideReplyPosition", gives them the icon of "IconSprite" and the colour of "ReplyColour", shows the dialogue
/// screen's extra buttons, and keeps the runner's language and continue button in line with the options. It works
/// every frame while enabled; the last one created is `Instance()`.
class WheelRepositioner : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::string_view DefaultSprite = "dlg_icon_chat";

    AUTHORED(bool, ShowDebugLogs)
    AUTHORED(bool, ShowWarnings, true)
    AUTHORED(bool, EnsureContinueButton, true)
    /// In the runner's reply order; at least five.
    AUTHORED_REFS(ButtonManagerWithIcon, ButtonList)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualTopCentral)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualBottomLeft)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualCentralLeft)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualTopLeft)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualBottomRight)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualCentralRight)
    AUTHORED_REF(ButtonManagerWithIcon, VirtualTopRight)
    AUTHORED_REF(SceneObject, ExitDlgBtnObj)
    AUTHORED_REF(SceneObject, OptionsGearBtnObj)
    AUTHORED(bool, IgnoreButtonColourCodes, true)
    /// Take the yellow set from the first reply button's normal look, once.
    AUTHORED(bool, TryGetColoursFromUi)
    AUTHORED(bool, HandleLabelColour, true)
    AUTHORED(QColor, LabelColour, QColor(0, 0, 0, 0))
    AUTHORED_REF(SceneObject, ReminderHolder)
    AUTHORED_REF(SceneObject, CloseReminderButton)
    AUTHORED_REF(SceneObject, AnswersHolder)
    AUTHORED_REF(SceneObject, TopAuxiliaryButtonsHolder)
    AUTHORED(bool, UseTwoPhaseDialogue, true)

    static WheelRepositioner* Instance();
    static ReplyColourSet DefaultYellowSet();
    const ReplyColourSet& YellowSet() const { return m_yellow; }
    void TryGetColoursFromButtonZeroIfNecessary();
    bool DisableHardcodedColours() const { return false; }
    bool DisableWidgetRecolouring() const { return false; }

    /// Raised after the conversation was stopped by the exit button.
    static Event<>& OnSkipDialogueButtonPressed();

    std::optional<ConversationState> GetCurrentConvoState() const;
    /// Lays the replies out when they or the buttons changed. Throws `std::invalid_argument`, after logging it, for a
    /// menu that it refuses; that menu keeps its place until a button shows or hides.
    void SetTargetPositions(const ConversationState& state);
    void SetConvoGraphics(const ConversationState& state);
    void SetColoursAutomatically(const ConversationState& state);
    void SetIconSprite(std::size_t index, const std::string& spriteName);
    void TryEnsureContinueButton();
    void HandleAuxiliaryButtons();
    DlgUiConfig& GetDlgUiConfig();
    void EnsureCorrectLanguage();

    Q_INVOKABLE void ReminderShowButtonPressed() { m_remindLastLine = true; }
    Q_INVOKABLE void ReminderHideButtonPressed() { m_remindLastLine = false; }
    Q_INVOKABLE void StopDialogueButtonPressed();
    /// The dialogue screen has no menu of its own yet: it says so and carries on.
    Q_INVOKABLE virtual void EscapeMenuFromDlgButtonPressed();

    // What a menu of the dialogue screen would do is still open: its buttons can be bound to these, which do nothing.
    Q_INVOKABLE void ClickedContinue() {}
    Q_INVOKABLE void ClickedQuitConfirm() {}
    Q_INVOKABLE void ClickedMainMenuConfirm() {}
    Q_INVOKABLE void ClickedRestartMissionConfirm() {}
    Q_INVOKABLE void OnClickHudGearButtonHandler() {}
    Q_INVOKABLE void DestroyEscMenuGo() {}
    /// Each a new callback, for the end of a menu's tween, that calls `DestroyEscMenuGo`.
    std::function<void()> OnClickedContinueTweenFinish()
    {
        return [this] { DestroyEscMenuGo(); };
    }
    std::function<void()> OnClickedQuitTweenFinish()
    {
        return [this] { DestroyEscMenuGo(); };
    }
    std::function<void()> OnClickedMainMenuTweenFinish()
    {
        return [this] { DestroyEscMenuGo(); };
    }
    std::function<void()> OnClickedRestartMissionTweenFinish()
    {
        return [this] { DestroyEscMenuGo(); };
    }

    const std::array<std::string, 5>& FinalPositions() const { return m_finalPositions; }

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ResetControllersAndColours(); }
    void OnDestroy() override;
    void Update() override;
    void ResetControllersAndColours();
    ButtonManagerWithIcon* SampleOf(WheelPlace place) const;
    /// Menu texts once placed their replies with "[position#]"; such a menu is refused with an error.
    void RefuseOldPositionMarks(const ConversationState& state) const;

    ReplyColourSet m_yellow = DefaultYellowSet();
    std::vector<bool> m_buttonActiveMemories;
    bool m_buttonsActiveBoolDiscrepancy = true;
    /// The replies last laid out, so that a new menu of the same size is laid out too.
    std::vector<const DialogueEntry*> m_laidOut;
    Ref<DlgUiConfig> m_dlgUiConfig;
    bool m_remindLastLine = false;
    std::array<std::string, 5> m_finalPositions;
};

} // namespace orbisk
