#include "ui/keyboard/on_screen_keyboard.h"

#include "scene/widgets/canvas_group.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"

#include <cmath>

namespace orbisk {
std::string OnScreenKeyboardKey::GetCharsFromKeys(int keyCode, bool shiftPressed)
{
    return KeyboardLayoutManager::CharactersOf(KeyboardLayoutManager::SystemKeyboardLayout(), keyCode, shiftPressed);
}

void OnScreenKeyboardKey::SetKeyCodeValue(int keyCode)
{
    if (keyCode == m_keyCode)
        return;
    m_keyCode = keyCode;
    Q_EMIT keyCodeChanged();
}

void OnScreenKeyboardKey::UpdateKey(bool shiftPressed)
{
    if (!_allowUpdateLabel)
        return;
    if (TopLeftCaption)
        TopLeftCaption->SetText(GetCharsFromKeys(m_keyCode, !shiftPressed));
    if (CenterRightCaption)
        CenterRightCaption->SetText(GetCharsFromKeys(m_keyCode, shiftPressed));
}

void OnScreenKeyboardKey::LayoutModifierStateChanged(const LayoutModifierState& /*sender*/,
                                                     const LayoutModifierStateChangedArgs& args)
{
    switch (args.KeyCode) {
    case VirtualKey::Shift:
        ShiftPressed = args.Pressed;
        break;
    case VirtualKey::Control:
        CtrlPressed = args.Pressed;
        break;
    case VirtualKey::Menu:
        AltPressed = args.Pressed;
        break;
    default:
        return;
    }
    if (args.KeyCode == m_keyCode && m_modifierPressed != args.Pressed) {
        m_modifierPressed = args.Pressed;
        Q_EMIT modifierPressedChanged();
    }
}

OnScreenKeyboard::OnScreenKeyboard()
    : ShiftLayoutModifier(VirtualKey::Shift, Simulator()),
      CtrlLayoutModifier(VirtualKey::Control, Simulator()),
      AltLayoutModifier(VirtualKey::Menu, Simulator())
{}

OnScreenKeyboard::~OnScreenKeyboard() = default;

KeyboardInputSimulator& OnScreenKeyboard::Simulator()
{
    return Runtime::Get<KeyboardInputSimulator>();
}

QString OnScreenKeyboard::LayoutName() const
{
    return QString::fromStdString(KeyboardLayoutManager::NameOf(KeyboardLayoutManager::SystemKeyboardLayout()));
}

QVariantList OnScreenKeyboard::CharacterRows()
{
    QVariantList rows;
    for (const std::vector<int>& codes : KeyboardLayoutManager::CharacterRows()) {
        QVariantList row;
        for (const int code : codes)
            row.push_back(code);
        rows.push_back(row);
    }
    return rows;
}

void OnScreenKeyboard::TryToSetupKeyboardInputIfNull()
{
    if (!KeyboardInput)
        KeyboardInput = FindInChildren<Input>(Inactive::Include);
}

void OnScreenKeyboard::Start()
{
    TryToSetupKeyboardInputIfNull();
    for (AbstractGenericElement* element : RegisteredElements()) {
        auto* key = dynamic_cast<OnScreenKeyboardKey*>(element);
        if (!key)
            continue;
        m_keys.emplace_back(key);
        for (LayoutModifierState* modifier : {&ShiftLayoutModifier, &CtrlLayoutModifier, &AltLayoutModifier})
            modifier->OnLayoutModifierStateChanged.Add(key, &OnScreenKeyboardKey::LayoutModifierStateChanged);
    }
    for (LayoutModifierState* modifier : {&ShiftLayoutModifier, &CtrlLayoutModifier, &AltLayoutModifier})
        modifier->OnLayoutModifierStateChanged.Add(this, &OnScreenKeyboard::OnModifierChanged);
    UpdateAllKeys();
}

void OnScreenKeyboard::OnDisable()
{
    // The refresh task ends with the object: the captions catch up when the keyboard is back.
    if (std::exchange(m_isRefreshPending, false))
        m_captionsLayout = KeyboardLayout::None;
}

void OnScreenKeyboard::OnDestroy()
{
    // Latched modifiers must not stay down in the system once their keys are gone.
    m_isRefreshPending = true;
    ResetModifierKeys();
}

LayoutModifierState* OnScreenKeyboard::ModifierOf(int keyCode)
{
    switch (keyCode) {
    case VirtualKey::Shift:
        return &ShiftLayoutModifier;
    case VirtualKey::Control:
        return &CtrlLayoutModifier;
    case VirtualKey::Menu:
        return &AltLayoutModifier;
    default:
        return nullptr;
    }
}

void OnScreenKeyboard::OnClickableWasClicked(GenericClickable& clickable)
{
    if (IsNotNullAndEqualsTo(ChangeLayoutKey, clickable)) {
        KeyboardLayoutManager::SwitchToNextLayout();
        Q_EMIT layoutChanged();
        UpdateAllKeys();
    } else if (IsNotNullAndEqualsTo(FadeKey, clickable)) {
        if (CanvasGroup* group = CachedCanvasGroup())
            group->SetAlpha(std::abs(group->Alpha() - FadeAlpha) < 0.001F ? 1 : FadeAlpha);
    } else if (IsNotNullAndEqualsTo(CloseKey, clickable)) {
        if (KeyboardInput)
            KeyboardInput->Submit();
    } else if (auto* key = dynamic_cast<OnScreenKeyboardKey*>(&clickable)) {
        if (KeyboardInput && !KeyboardInput->IsFocused())
            KeyboardInput->SetFocused(true);
        Simulator().SetFallbackTarget(KeyboardInput);
        KeyPressed(key->KeyCodeValue());
    }
}

void OnScreenKeyboard::KeyPressed(int keyCode)
{
    if (LayoutModifierState* modifier = ModifierOf(keyCode))
        modifier->SetKeyPressed(!modifier->KeyPressed());
    else
        Simulator().KeyPress(keyCode);
}

void OnScreenKeyboard::ResetModifierKeys()
{
    for (LayoutModifierState* modifier : {&ShiftLayoutModifier, &CtrlLayoutModifier, &AltLayoutModifier})
        modifier->SetKeyPressed(false);
}

bool OnScreenKeyboard::KeyboardLayoutHasChanged() const
{
    return m_captionsLayout == KeyboardLayout::None ||
           m_captionsLayout != KeyboardLayoutManager::SystemKeyboardLayout();
}

void OnScreenKeyboard::UpdateAllKeys()
{
    // Several requests in one frame need one refresh: each rewrites every caption from the current state.
    if (Object().IsActiveInHierarchy() && !m_isRefreshPending) {
        m_isRefreshPending = true;
        StartTask(RefreshCaptions());
    }
}

Task OnScreenKeyboard::RefreshCaptions()
{
    co_await NextFrame();
    m_isRefreshPending = false;
    if (!Object().IsActiveInHierarchy())
        co_return;
    for (OnScreenKeyboardKey* key : m_keys) {
        if (key)
            key->UpdateKey(ShiftLayoutModifier.KeyPressed());
    }
    m_captionsLayout = KeyboardLayoutManager::SystemKeyboardLayout();
}

void OnScreenKeyboard::OnModifierChanged(const LayoutModifierState& /*sender*/,
                                         const LayoutModifierStateChangedArgs& /*args*/)
{
    UpdateAllKeys();
}

void OnScreenKeyboard::LateUpdate()
{
    if (KeyboardLayoutHasChanged())
        UpdateAllKeys();
    for (LayoutModifierState* modifier : {&ShiftLayoutModifier, &CtrlLayoutModifier, &AltLayoutModifier}) {
        if (!modifier->OnScreenKeyPressed())
            modifier->SetKeyPressed(modifier->IsPhysicalKeyHeld());
    }
}

} // namespace orbisk
