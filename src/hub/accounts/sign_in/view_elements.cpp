#include "hub/accounts/sign_in/view_elements.h"

#include "app_services/options/game_options.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/accounts/sign_in/locale_provider.h"
#include "hub/accounts/sign_in/message_controller.h"
#include "platform/device/device_info.h"
#include "scene/widgets/canvas_group.h"
#include "scene/widgets/graphic.h"
#include "scene/widgets/input.h"
#include "scene/widgets/toggle.h"
#include "ui/keyboard/on_screen_keyboard.h"

namespace orbisk {
namespace {

template <class Widget>
Widget& Host(SceneObject& object, std::string_view element)
{
    auto* widget = dynamic_cast<Widget*>(&object);
    if (!widget)
        throw std::logic_error(std::string(element) + " must be written inside its widget");
    return *widget;
}

} // namespace

void ButtonViewElement::OnCreate()
{
    m_button = &Host<Button>(Object(), "ButtonViewElement");
    m_button->OnClicked.Add(this, &ButtonViewElement::OnButtonClick);
}

void ButtonViewElement::SetInteractive(bool interactive)
{
    m_button->SetInteractive(interactive);
}

bool ButtonViewElement::IsInteractive() const
{
    return m_button->IsInteractive();
}

void ButtonViewElement::SetShown(bool shown)
{
    m_button->SetActive(shown);
}

void ToggleViewElement::OnCreate()
{
    m_toggle = &Host<Toggle>(Object(), "ToggleViewElement");
    m_toggle->OnChanged.Add(this, &ToggleViewElement::OnToggle);
}

void ToggleViewElement::SetInteractive(bool interactive)
{
    m_toggle->SetInteractive(interactive);
}

void ToggleViewElement::Reset()
{
    m_toggle->SetInitialValue(false);
}

void InputViewElement::OnCreate()
{
    m_input = &Host<Input>(Object(), "InputViewElement");
    m_input->OnChanged.Add(this, &InputViewElement::OnChanged);
    m_input->OnEditEnded.Add(this, &InputViewElement::OnEndEdit);
    m_input->OnFocusChanged.Add(this, &InputViewElement::OnFocus);
}

void InputViewElement::OnDestroy()
{
    DetachKeyboard();
}

void InputViewElement::OnFocus(bool focused)
{
    if (focused)
        OpenKeyboard();
    (focused ? InputSelected : InputDeselected).Raise();
}

namespace {

OnScreenKeyboard* TouchKeyboard()
{
    const AuthenticationController* root = AuthenticationController::Instance();
    if (!root || !GameOptions::CurrentOptionsData().Touch() || DeviceInfo::Instance().platform == PlatformKind::Android)
        return nullptr;
    return root->Keyboard();
}

} // namespace

void InputViewElement::OpenKeyboard()
{
    OnScreenKeyboard* keyboard = TouchKeyboard();
    if (!keyboard)
        return;
    keyboard->TryToSetupKeyboardInputIfNull();
    Input* field = keyboard->KeyboardInput.get();
    if (!field || field == m_input)
        return;
    // What was typed so far belongs to the field that had the keyboard: it takes it before this one takes the keys.
    if (m_keyboardField.get() != field)
        field->Submit();
    keyboard->ShowPanel();
    field->SetMasked(m_input->IsMasked());
    field->SetText(m_input->Text());
    m_keyboardField = field;
    field->OnSubmitted.AddUnique(this, &InputViewElement::OnOSKInputSubmit);
}

void InputViewElement::OnOSKInputSubmit()
{
    OnScreenKeyboard* keyboard = TouchKeyboard();
    Input* field = m_keyboardField.get();
    if (!keyboard || !field)
        return;
    m_input->SetText(field->Text());
    DetachKeyboard();
    keyboard->HidePanel();
    InputEndEdit.Raise(m_input->Text());
}

void InputViewElement::DetachKeyboard()
{
    if (Input* field = std::exchange(m_keyboardField, nullptr).get())
        field->OnSubmitted.Remove(this, &InputViewElement::OnOSKInputSubmit);
}

std::string InputViewElement::Text() const
{
    return m_input->Text();
}

void InputViewElement::SetText(const std::string& text)
{
    m_input->SetText(text);
}

void InputViewElement::SetMasked(bool masked)
{
    m_input->SetMasked(masked);
}

bool InputViewElement::IsMasked() const
{
    return m_input->IsMasked();
}

void ProcessingElement::Start()
{
    m_currentSequence = GenerateSequence();
}

void ProcessingElement::OnEnable()
{
    m_currentSequence.Play();
}

void ProcessingElement::OnDisable()
{
    // A hidden indicator need not keep the frames coming.
    m_currentSequence.Pause();
}

Sequence ProcessingElement::GenerateSequence()
{
    const auto fill = [this](float amount) {
        if (m_processingImage)
            m_processingImage->SetFillAmount(amount);
    };
    return Sequence(this)
        .Animate(1, 0, 500ms, fill, QEasingCurve::Linear)
        .Call([this] { SwapFillDirection(); })
        .Animate(0, 1, 500ms, fill, QEasingCurve::Linear)
        .Call([this] { SwapFillDirection(); })
        .Loop();
}

void ProcessingElement::Play()
{
    Object().SetActive(true);
    if (!m_currentSequence.IsPlaying())
        m_currentSequence.Play();
}

void ProcessingElement::Pause()
{
    m_currentSequence.Pause();
}

void ProcessingElement::Kill()
{
    m_currentSequence.Kill();
}

void ProcessingElement::SwapFillDirection()
{
    if (m_processingImage)
        m_processingImage->SetFillReversed(!m_processingImage->IsFillReversed());
}

void HintViewElement::OnCreate()
{
    Object().setOpacity(0);
}

void HintViewElement::FadeTo(float opacity)
{
    m_fade.Kill();
    m_fade = Sequence(this).Animate(Object(), "opacity", opacity, 250ms);
}

CanvasGroup& ModuleView::Root() const
{
    return Host<CanvasGroup>(Object(), "ModuleView");
}

void ModuleView::Enable()
{
    if (!m_keepsGroups)
        EnableLayoutGroupByID(0);
    Root().SetShown(true);
}

void ModuleView::Disable()
{
    if (IsShown()) {
        if (auto* messages = MessageController::Instance())
            messages->Withdraw();
    }
    Root().SetShown(false);
}

bool ModuleView::IsShown() const
{
    return Root().IsInteractable() && Root().BlocksInput();
}

void ModuleView::SetInteractable(bool interactable)
{
    Root().SetInteractable(interactable);
}

void ModuleView::EnableLayoutGroupByID(int id)
{
    for (const auto& element : m_layoutElements)
        if (element)
            element->Object().SetActive(element->GroupID() == id);
}

void ModuleView::SetGroup(int id, bool active)
{
    for (const auto& element : m_layoutElements)
        if (element && element->GroupID() == id)
            element->Object().SetActive(active);
}

void ModuleView::Localize(LocaleProvider& provider)
{
    provider.Localize(Object());
}

} // namespace orbisk
