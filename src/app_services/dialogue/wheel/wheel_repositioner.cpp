/*
 * Drives the reply wheel from the state of the running conversation. Each Update refreshes the
 * buttons, reads that state, handles the auxiliary buttons and then, if there is a state, places
 * the reply buttons and gives them icons and colours. TryPrioritise and PlaceOf work out the
 * places, and each button moves to a sample object; reply i belongs to button i throughout. The
 * layout is redone only when a button shows or hides, the replies change or
 * m_buttonsActiveBoolDiscrepancy is set, whereas icons and colours are set again each frame.
 */
#include "app_services/dialogue/wheel/wheel_repositioner.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
#include "app_services/dialogue/runner/dialogue_ui.h"
#include "app_services/dialogue/runner/dialogue_variables.h"
#include "app_services/dialogue/ui/dialogue_helpers.h"
#include "app_services/options/game_options.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/text/unicode.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"

#include <algorithm>

namespace orbisk {
namespace {

struct SharedWheel {
    Ref<WheelRepositioner> instance;
    Event<> onSkip;
};

SharedWheel& Shared()
{
    return Runtime::Get<SharedWheel>();
}

// A field with the right title but another type is passed over; null when nothing matches.
const DialogueField* TypedField(const DialogueEntry& entry, std::string_view title, FieldType type)
{
    for (const DialogueField& field : entry.Fields) {
        if (field.Title == title && field.Type == type)
            return &field;
    }
    return nullptr;
}

// Only the first letter counts, in either case: "Blue" and "b" give Blue, "m" and "p" both give
// Purple, and an empty or unknown code gives Yellow.
PresetColours ColourOfCode(const std::string& code)
{
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    switch (code.empty() ? ' ' : std::tolower(static_cast<unsigned char>(code.front()))) {
    case 'b':
        return PresetColours::Blue;
    case 'g':
        return PresetColours::Green;
    case 'm':
    case 'p':
        return PresetColours::Purple;
    case 'r':
        return PresetColours::Red;
    default:
        return PresetColours::Yellow;
    }
}

} // namespace

WheelRepositioner* WheelRepositioner::Instance()
{
    return Shared().instance;
}

Event<>& WheelRepositioner::OnSkipDialogueButtonPressed()
{
    return Shared().onSkip;
}

ReplyColourSet WheelRepositioner::DefaultYellowSet()
{
    const QColor normal = QColor::fromRgbF(1, 0.6F, 0, 0);
    const QColor hover = QColor::fromRgbF(1, 0.7019608F, 0.22352941F, 0);
    const QColor pressed = QColor::fromRgbF(0.99607843F, 0.69803923F, 0.22352941F, 0);
    const QColor disabled = QColor::fromRgbF(0.5019608F, 0.5019608F, 0.5019608F, 0);
    const std::array<QColor, 4> tints = {normal, hover, pressed, disabled};
    return {tints, tints, tints};
}

void WheelRepositioner::TryGetColoursFromButtonZeroIfNecessary()
{
    // The exchange clears the flag on the first call, so the colours are looked for once per
    // request, although Start and Update both call this method.
    if (!std::exchange(TryGetColoursFromUi, false) || ButtonList.empty() || !ButtonList.front())
        return;
    const ButtonSubtree* tree = ButtonList.front()->NormalTree;
    if (!tree || tree->SimpleSpriteList.size() < 4) {
        LogError("The first reply button's normal look needs four sprites to take the colours from");
        return;
    }
    if (tree->Label)
        LabelColour = tree->Label->Color();
    std::array<QColor, 4> colours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = tree->SimpleSpriteList[i] ? tree->SimpleSpriteList[i]->Color() : QColor();
    // Index 0 is the background sprite; its colour replaces the normal, hover and pressed tints,
    // while the disabled tint at index 3 stays.
    m_yellow.button[0] = m_yellow.button[1] = m_yellow.button[2] = colours[0];
    m_yellow.normalTree = colours;
    m_yellow.pressedTree = colours;
}

void WheelRepositioner::OnCreate()
{
    GameOptions::RestoreOptions(true);
    Shared().instance = this;
}

void WheelRepositioner::Start()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &WheelRepositioner::EnsureCorrectLanguage);
    EnsureCorrectLanguage();
    TryGetColoursFromButtonZeroIfNecessary();
    TryEnsureContinueButton();
}

void WheelRepositioner::OnEnable()
{
    EnsureCorrectLanguage();
    ResetControllersAndColours();
}

void WheelRepositioner::OnDestroy()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Remove(this, &WheelRepositioner::EnsureCorrectLanguage);
}

// Hides the looks and marks the layout as stale, so the next menu is laid out even if its replies
// and visible buttons are the same as before.
void WheelRepositioner::ResetControllersAndColours()
{
    if (ShowDebugLogs)
        LogInfo(fmt::format("Dialogue {} at {}", IsEnabled() ? "enabled" : "disabled",
                            MainLoop::Instance().UnscaledTime().count()));
    for (ButtonManagerWithIcon* button : ButtonList) {
        if (button)
            button->HideMyTreesByAlpha();
    }
    m_buttonsActiveBoolDiscrepancy = true;
}

void WheelRepositioner::EnsureCorrectLanguage()
{
    // The name of the enum value itself is the language passed to the runner, so renaming a value
    // changes which language is asked for.
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->SetLanguage(std::string(EnumName(GameOptions::CurrentOptionsData().Language())));
}

// Runs every frame from Update, so a mode set elsewhere is turned back to Always while
// EnsureContinueButton is on.
void WheelRepositioner::TryEnsureContinueButton()
{
    DialogueManager* manager = DialogueManager::Instance();
    if (EnsureContinueButton && manager && manager->continueButtonMode != DialogueManager::ContinueButtonMode::Always)
        manager->continueButtonMode = DialogueManager::ContinueButtonMode::Always;
}

std::optional<ConversationState> WheelRepositioner::GetCurrentConvoState() const
{
    const DialogueManager* manager = DialogueManager::Instance();
    if (!manager) {
        if (ShowWarnings)
            LogWarning("DialogueController still null; skipping for now");
        return std::nullopt;
    }
    return manager->CurrentState();
}

void WheelRepositioner::Update()
{
    TryGetColoursFromButtonZeroIfNecessary();
    TryEnsureContinueButton();
    for (ButtonManagerWithIcon* button : ButtonList) {
        if (!button)
            continue;
        try {
            button->ManualUpdate();
        } catch (const std::exception& error) {
            LogError(error.what());
        }
    }
    const std::optional<ConversationState> state = GetCurrentConvoState();
    // Comes before the check of the state because the auxiliary buttons also have to be hidden
    // when there is no conversation.
    HandleAuxiliaryButtons();
    if (!state)
        return;
    // A moment without replies makes the next menu stale, even when it offers the same replies
    // again. When SetTargetPositions throws, icons and colours are skipped for this frame.
    if (state->HasPCResponses())
        SetTargetPositions(*state);
    else
        m_buttonsActiveBoolDiscrepancy = true;
    SetConvoGraphics(*state);
    SetColoursAutomatically(*state);
}

// Turns the fields of each reply's entry into a wheel record and moves the buttons to the samples
// that the layout names. Throws `std::invalid_argument` for a refused position code or an old
// position mark.
void WheelRepositioner::SetTargetPositions(const ConversationState& state)
{
    if (m_buttonActiveMemories.size() != ButtonList.size()) {
        m_buttonActiveMemories.assign(ButtonList.size(), false);
        m_buttonsActiveBoolDiscrepancy = true;
    }
    // A missing button ends the layout here, so the moves at the end can use each entry without a
    // check.
    for (std::size_t i = 0; i < ButtonList.size(); ++i) {
        if (!ButtonList[i]) {
            LogError("Missing button item #" + std::to_string(i));
            return;
        }
        const bool isActive = ButtonList[i]->PrimaryButton().IsActive();
        if (isActive != m_buttonActiveMemories[i]) {
            m_buttonActiveMemories[i] = isActive;
            m_buttonsActiveBoolDiscrepancy = true;
        }
    }
    // Two menus of one size in a row leave the buttons' visibility as it was, so the replies themselves are compared.
    std::vector<const DialogueEntry*> replies;
    for (const DialogueResponse& response : state.pcResponses)
        replies.push_back(response.destinationEntry);
    if (!m_buttonsActiveBoolDiscrepancy && replies == m_laidOut)
        return;
    // Recorded before the steps that can throw; otherwise a refused menu would be parsed and
    // logged again on every frame.
    m_buttonsActiveBoolDiscrepancy = false;
    m_laidOut = replies;
    RefuseOldPositionMarks(state);

    WheelPositions positions;
    // The wheel has five slots, so a sixth reply gets no record and its button is not moved.
    for (std::size_t i = 0; i < positions.size() && i < state.pcResponses.size(); ++i) {
        const DialogueEntry& entry = *state.pcResponses[i].destinationEntry;
        PosInfo& record = positions[i];
        record.HasButton = true;
        if (const DialogueField* order = TypedField(entry, "ReplyOrder", FieldType::Number)) {
            bool failed = false;
            if (!order->Value)
                LogError(entry.Title + "ReplyOrder.value type is not string. This should never be happening!");
            record.SoftOrder = ParseReplyOrder(order->Value ? &*order->Value : nullptr, &failed);
            if (failed)
                LogError(entry.Title + " failed to parse ReplyOrder field value '" + order->Value.value_or("") + "'");
        }
        // A refused code leaves this menu where it is: it is not laid out again until a button shows or hides.
        if (const DialogueField* override = TypedField(entry, "OverrideReplyPosition", FieldType::Text)) {
            try {
                record.HardPos = ParseReplyPosition(override->Value.value_or(""));
            } catch (const std::invalid_argument& error) {
                // No button has moved yet, so passing the error on leaves the former arrangement
                // whole.
                LogError(error.what());
                throw;
            }
        }
    }
    std::vector<std::string> warnings;
    TryPrioritise(positions, ShowWarnings ? &warnings : nullptr);
    for (const std::string& warning : warnings)
        LogWarning(warning);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        m_finalPositions[i] = positions[i].FinalPosition;
        if (i >= ButtonList.size())
            continue;
        // A reply without a slot, or a place whose sample is not set, leaves the button where it
        // stands.
        if (ButtonManagerWithIcon* sample = SampleOf(PlaceOf(positions, i)))
            ButtonList[i]->MoveToSamplePositions(*sample);
    }
}

// Finds the old mark in the menu text, the default text or the localized one, whatever its case:
// "[Position 3]" is refused as well as "[position1]".
void WheelRepositioner::RefuseOldPositionMarks(const ConversationState& state) const
{
    DialogueManager* manager = DialogueManager::Instance();
    for (const DialogueResponse& response : state.pcResponses) {
        // Replies whose condition fails are not checked; without a manager there are no variables
        // to judge by, so every reply is.
        if (manager && !EvaluateCondition(response.conditionText, manager->Variables()))
            continue;
        for (const std::string* text : {&response.menuText, &response.defaultMenuText, &response.localizedMenuText}) {
            if (ToLower(*text).find("[position") == std::string::npos)
                continue;
            const std::string message = "We no longer support [position#]";
            LogError(message);
            throw std::invalid_argument(message);
        }
    }
}

ButtonManagerWithIcon* WheelRepositioner::SampleOf(WheelPlace place) const
{
    switch (place) {
    case WheelPlace::TopCentral:
        return VirtualTopCentral;
    case WheelPlace::BottomLeft:
        return VirtualBottomLeft;
    case WheelPlace::CentralLeft:
        return VirtualCentralLeft;
    case WheelPlace::TopLeft:
        return VirtualTopLeft;
    case WheelPlace::BottomRight:
        return VirtualBottomRight;
    case WheelPlace::CentralRight:
        return VirtualCentralRight;
    case WheelPlace::TopRight:
        return VirtualTopRight;
    case WheelPlace::None:
        break;
    }
    return nullptr;
}

void WheelRepositioner::SetConvoGraphics(const ConversationState& state)
{
    const std::size_t count = std::min({ButtonList.size(), state.pcResponses.size(), std::size_t(6)});
    for (std::size_t i = 0; i < count; ++i) {
        const DialogueField* icon = TypedField(*state.pcResponses[i].destinationEntry, "IconSprite", FieldType::Text);
        // A missing or empty icon name falls back to the default, so a button does not keep the
        // icon of an earlier menu.
        SetIconSprite(i, icon && icon->Value && !icon->Value->empty() ? *icon->Value : std::string(DefaultSprite));
    }
}

void WheelRepositioner::SetIconSprite(std::size_t index, const std::string& spriteName)
{
    if (index >= ButtonList.size())
        return LogError("Index is out of bounds for the button list");
    if (!ButtonList[index])
        return LogError("ButtonList index " + std::to_string(index) + " points to a null button sprite");
    ButtonList[index]->SetIconSprite(spriteName);
}

void WheelRepositioner::SetColoursAutomatically(const ConversationState& state)
{
    // Runs over the buttons, not the replies: with five buttons and three replies, the last two go
    // back to Yellow instead of keeping an old colour.
    const std::size_t count = std::min(ButtonList.size(), std::size_t(6));
    for (std::size_t i = 0; i < count; ++i) {
        PresetColours colour = PresetColours::Yellow;
        if (i < state.pcResponses.size() && !IgnoreButtonColourCodes) {
            const DialogueField* code =
                TypedField(*state.pcResponses[i].destinationEntry, "ReplyColour", FieldType::Text);
            if (code && code->Value && !code->Value->empty())
                colour = ColourOfCode(*code->Value);
        }
        if (ButtonList[i])
            ButtonList[i]->SetColour(colour);
    }
}

// Searches once and keeps the result: first among the wheel's parents, then the shared instance,
// and last a new component on the topmost object. Callers therefore get a configuration even in a
// scene that has none.
DlgUiConfig& WheelRepositioner::GetDlgUiConfig()
{
    if (m_dlgUiConfig)
        return *m_dlgUiConfig;
    SceneObject* root = &Object();
    while (root->Parent())
        root = root->Parent();
    // The scene's own configuration stands on an object above the wheel, below the root of everything.
    m_dlgUiConfig = FindInParents<DlgUiConfig>();
    if (!m_dlgUiConfig) {
        LogWarning("Config not found; trying to pick up Instance instead . . .");
        m_dlgUiConfig = DlgUiConfig::Instance();
    }
    if (!m_dlgUiConfig) {
        LogWarning("Config Instance not found either. Instantiating a new one on root");
        m_dlgUiConfig = &root->AddComponent<DlgUiConfig>();
    }
    return *m_dlgUiConfig;
}

void WheelRepositioner::HandleAuxiliaryButtons()
{
    const DialogueManager* manager = DialogueManager::Instance();
    const DialogueUI* ui = manager ? manager->dialogueUI.get() : nullptr;
    const auto isShown = [](const SceneObject* object) { return object && object->IsActiveInHierarchy(); };
    // The top buttons show while a spoken or reminder line is on screen inside an active, enabled
    // dialogue UI or, failing that, while at least one response button is.
    bool showsSomething = ui && ui->Object().IsActiveInHierarchy() && ui->IsEnabled() &&
                          (isShown(ui->npcLine) || isShown(ui->playerLine) || isShown(ui->reminderLine));
    if (ui && !showsSomething) {
        showsSomething = std::ranges::any_of(ui->responseButtons, [&](const DialogueResponseButton* button) {
            return button && button->Object().IsActiveInHierarchy();
        });
    }
    if (TopAuxiliaryButtonsHolder)
        TopAuxiliaryButtonsHolder->SetActive(showsSomething);
    DlgUiConfig& config = GetDlgUiConfig();
    if (OptionsGearBtnObj)
        OptionsGearBtnObj->SetActive(config.ShowOptionsGearButton);
    if (ExitDlgBtnObj)
        ExitDlgBtnObj->SetActive(config.ShowExitDlgButton);
    // While a text input has the focus, Escape is left to it.
    if (Keyboard::WentDown(Qt::Key_Escape) && !Keyboard::IsTextInputFocused()) {
        // Both settings may be on: the conversation is then stopped first and the menu call
        // follows. With either one on, the method returns early, and the panels below keep their
        // state for this frame.
        if (config.EscKeyExitsDialogue)
            StopDialogueButtonPressed();
        if (config.EscKeyEntersEscMenu) {
            EscapeMenuFromDlgButtonPressed();
            return;
        }
        if (config.EscKeyExitsDialogue)
            return;
    }
    // In two-phase mode the reminder and the answers take turns: with m_remindLastLine true the
    // reminder shows and the answers hide, and the reverse when it is false. Outside that mode
    // both show and the close button is hidden.
    if (ReminderHolder)
        ReminderHolder->SetActive(m_remindLastLine || !UseTwoPhaseDialogue);
    if (CloseReminderButton)
        CloseReminderButton->SetActive(UseTwoPhaseDialogue);
    if (AnswersHolder)
        AnswersHolder->SetActive(!m_remindLastLine || !UseTwoPhaseDialogue);
}

// The event is raised after the conversation has been told to stop, and also when there is no
// manager, so listeners hear of the press in both cases.
void WheelRepositioner::StopDialogueButtonPressed()
{
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->StopConversation();
    OnSkipDialogueButtonPressed().Raise();
}

void WheelRepositioner::EscapeMenuFromDlgButtonPressed()
{
    LogInfo("The dialogue screen has no escape menu; Escape is ignored");
}

} // namespace orbisk
