/*
 * Links a focused input to the hub's shared on-screen keyboard. OnSelect leads to Connect, which
 * subscribes to the keyboard's own field, ends the previous component's connection and copies the
 * input's text across. Changes then flow back to the input until submit, destruction or another
 * component's connection leads to Disconnect.
 */
#include "hub/shell/options/auto_keyboard_component.h"

#include "app_services/options/game_options.h"
#include "hub/shell/controller/shared_panels.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "platform/runtime/runtime.h"
#include "scene/widgets/input.h"
#include "ui/keyboard/on_screen_keyboard.h"

namespace orbisk {
namespace {

/// The one input that the keyboard serves: a new connection ends the one before.
struct Connection {
    Ref<AutoKeyboardComponent> component;
};

} // namespace

void AutoKeyboardComponent::OnCreate()
{
    if (auto* input = dynamic_cast<Input*>(&Object()))
        input->OnFocusChanged.Add(this, &AutoKeyboardComponent::OnSelect);
}

void AutoKeyboardComponent::OnDestroy()
{
    // An idle component must not disconnect: that would hide a keyboard which another component is
    // using.
    if (m_keyboardField)
        Disconnect();
}

OnScreenKeyboard* AutoKeyboardComponent::TouchKeyboard()
{
    if (!GameOptions::CurrentOptionsData().Touch())
        return nullptr;
    return SharedPanels::Keyboard();
}

void AutoKeyboardComponent::OnSelect(bool isSelected)
{
    // A press both selects and focuses: one connection is enough.
    if (isSelected && !m_keyboardField && TouchKeyboard())
        Connect();
}

void AutoKeyboardComponent::UpdateInput()
{
    if (!m_lastInput)
        m_lastInput = dynamic_cast<Input*>(&Object());
}

void AutoKeyboardComponent::Subscribe()
{
    OnScreenKeyboard* keyboard = TouchKeyboard();
    if (!keyboard)
        return;
    // Comes before the field is read, since KeyboardInput may not be set yet.
    keyboard->TryToSetupKeyboardInputIfNull();
    Input* field = keyboard->KeyboardInput.get();
    // Subscribing to the same field twice would deliver each change twice.
    if (!field || field == m_keyboardField)
        return;
    Unsubscribe();
    m_keyboardField = field;
    field->OnSubmitted.Add(this, &AutoKeyboardComponent::OnKeyboardSubmit);
    field->OnChanged.Add(this, &AutoKeyboardComponent::OnKeyboardValueChanged);
}

void AutoKeyboardComponent::Unsubscribe()
{
    if (Input* field = std::exchange(m_keyboardField, nullptr).get()) {
        field->OnSubmitted.Remove(this, &AutoKeyboardComponent::OnKeyboardSubmit);
        field->OnChanged.Remove(this, &AutoKeyboardComponent::OnKeyboardValueChanged);
    }
}

void AutoKeyboardComponent::Connect()
{
    UpdateInput();
    Subscribe();
    if (!m_keyboardField || !m_lastInput)
        return;
    Ref<AutoKeyboardComponent>& current = Runtime::Get<Connection>().component;
    // The previous component's Disconnect hides the keyboard and unblocks the controllers, so it
    // has to come before this one blocks and shows them.
    if (AutoKeyboardComponent* previous = current.get(); previous && previous != this)
        previous->Disconnect();
    current = this;
    OnScreenKeyboard* keyboard = SharedPanels::Keyboard();
    AccountsFlow::Current()->BlockVistalControllers();
    keyboard->ShowPanel();
    // The mask is set before the text, so a masked input's text does not enter an unmasked field.
    m_keyboardField->SetMasked(m_lastInput->IsMasked());
    m_keyboardField->SetText(m_lastInput->Text());
    // The caret counts UTF-16 units while the text is UTF-8: "né" has three bytes, but the caret
    // goes to 2.
    m_keyboardField->SetCaret(static_cast<int>(QString::fromStdString(m_lastInput->Text()).size()));
}

void AutoKeyboardComponent::OnKeyboardValueChanged(const std::string& text)
{
    if (TouchKeyboard() && m_lastInput)
        m_lastInput->SetText(text);
}

void AutoKeyboardComponent::OnKeyboardSubmit()
{
    if (!TouchKeyboard())
        return;
    // Must precede Disconnect, which clears both references.
    if (m_lastInput && m_keyboardField)
        m_lastInput->SetText(m_keyboardField->Text());
    Disconnect();
}

void AutoKeyboardComponent::Disconnect()
{
    // Leaves the entry alone if another component has taken it.
    if (Ref<AutoKeyboardComponent>& current = Runtime::Get<Connection>().component; current.get() == this)
        current = nullptr;
    Unsubscribe();
    if (AccountsFlow* accounts = AccountsFlow::Current()) {
        if (OnScreenKeyboard* keyboard = SharedPanels::BuiltKeyboard())
            keyboard->HidePanel();
        accounts->UnblockVistalControllers();
    }
    m_lastInput = nullptr;
}

} // namespace orbisk
