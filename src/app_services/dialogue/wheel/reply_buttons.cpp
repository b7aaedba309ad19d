#include "app_services/dialogue/wheel/reply_buttons.h"

#include "app_services/dialogue/runner/dialogue_ui.h"
#include "app_services/dialogue/wheel/wheel_repositioner.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/widgets/button.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace orbisk {
namespace {

QColor Rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

QColor WithAlpha(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

ReplyColourSet SetOf(QColor main, QColor dark, QColor up)
{
    const QColor hover = Rgb(255, 179, 57);
    const QColor disabled = Rgb(128, 128, 128);
    const std::array<QColor, 4> tree = {main, dark, up, main};
    return {{main, hover, main, disabled}, tree, tree};
}

float MoveTowards(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void ButtonSubtree::SetMaxSpriteAlpha(float alpha)
{
    m_maxSpriteAlpha = alpha;
    for (Sprite* sprite : SimpleSpriteList) {
        if (sprite)
            sprite->SetColor(WithAlpha(sprite->Color(), alpha));
    }
    if (IconSprite)
        IconSprite->SetAlpha(alpha);
    if (Label)
        Label->SetAlpha(alpha);
}

void ButtonSubtree::SetColours(const std::array<QColor, 4>& colours)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (i >= SimpleSpriteList.size()) {
            LogWarning(fmt::format("{} simple sprites, but {} colors; breaking here", SimpleSpriteList.size(),
                                   colours.size()));
            break;
        }
        if (!SimpleSpriteList[i]) {
            LogWarning(fmt::format("Null simple sprite #{} out of {}; breaking here.", i, SimpleSpriteList.size()));
            break;
        }
        SimpleSpriteList[i]->SetColor(WithAlpha(colours[i], m_maxSpriteAlpha));
    }
    if (Label)
        Label->SetAlpha(m_maxSpriteAlpha);
}

void ButtonSubtree::SetSprite(const std::string& spriteName)
{
    if (IconSprite)
        IconSprite->SetSpriteName(spriteName);
}

Button& ButtonManagerWithIcon::PrimaryButton() const
{
    Button* button = UiButton ? UiButton.get() : FindInParents<Button>();
    if (!button)
        throw std::logic_error("main Button that needs to be read is Null");
    return *button;
}

DialogueResponseButton* ButtonManagerWithIcon::TheResponseButton() const
{
    return PrimaryButton().FindComponent<DialogueResponseButton>();
}

void ButtonManagerWithIcon::Start()
{
    for (Button* secondary : SecondaryUiButtons) {
        if (secondary)
            secondary->OnClicked.Add(this, &ButtonManagerWithIcon::OnSecondaryClicked);
    }
}

void ButtonManagerWithIcon::OnSecondaryClicked()
{
    DialogueResponseButton* response = TheResponseButton();
    if (response && response->IsEnabled() && PrimaryButton().isEnabled())
        response->OnClick();
}

void ButtonManagerWithIcon::MoveToSamplePositions(const ButtonManagerWithIcon& sample)
{
    // The first place is kept, to go back to.
    if (!m_home)
        m_home = PrimaryButton().WorldPosition();
    PrimaryButton().SetWorldPosition(sample.PrimaryButton().WorldPosition());
}

void ButtonManagerWithIcon::MoveToTop()
{
    if (TopStateVirtualManager)
        MoveToSamplePositions(*TopStateVirtualManager);
}

void ButtonManagerWithIcon::MoveToSideCentred()
{
    if (SideStateVirtualManager)
        MoveToSamplePositions(*SideStateVirtualManager);
}

void ButtonManagerWithIcon::MoveToDefault()
{
    if (m_home)
        PrimaryButton().SetWorldPosition(*m_home);
}

std::vector<ButtonSubtree*> ButtonManagerWithIcon::NonNullSubtrees() const
{
    if (!NormalTree)
        throw std::logic_error("Normal object for button state is missing");
    std::vector<ButtonSubtree*> trees;
    for (ButtonSubtree* tree : {NormalTree.get(), PressedTree.get(), HoverTree.get(), DisabledTree.get()}) {
        if (tree)
            trees.push_back(tree);
    }
    return trees;
}

Button::State ButtonManagerWithIcon::HighestNonDisabledState() const
{
    Button::State state = PrimaryButton().GetState();
    for (const Button* secondary : SecondaryUiButtons) {
        const Button::State other = secondary ? secondary->GetState() : Button::State::Normal;
        if (other != Button::State::Disabled && other > state)
            state = other;
    }
    return state;
}

void ButtonManagerWithIcon::ReColourWidgetsPrimary()
{
    const WheelRepositioner* wheel = WheelRepositioner::Instance();
    if (!wheel || wheel->DisableWidgetRecolouring())
        return;
    const float alpha = NormalTree->MaxSpriteAlpha();
    const QColor tint = PrimaryButton().Tint();
    for (ButtonSubtree* tree : NonNullSubtrees()) {
        if (!tree->SimpleSpriteList.empty() && tree->SimpleSpriteList.front())
            tree->SimpleSpriteList.front()->SetColor(WithAlpha(tint, alpha));
        if (wheel->HandleLabelColour && tree->Label)
            tree->Label->SetColor(WithAlpha(wheel->LabelColour, alpha));
    }
}

void ButtonManagerWithIcon::CopyLabelContentsFromNormal()
{
    if (!NormalTree->Label)
        return;
    for (ButtonSubtree* tree : {PressedTree.get(), HoverTree.get(), DisabledTree.get()}) {
        if (tree && tree->Label)
            tree->Label->SetText(NormalTree->Label->Text());
    }
}

std::string ButtonManagerWithIcon::IconSpriteName(const std::string& spriteName)
{
    std::string name = spriteName.empty() ? std::string(WheelRepositioner::DefaultSprite) : spriteName;
    if (name.starts_with("icon_"))
        name = "dlg_" + name;
    if (!name.starts_with("dlg_icon_"))
        name = "dlg_icon_" + name;
    return name;
}

void ButtonManagerWithIcon::SetIconSprite(const std::string& spriteName)
{
    const std::string name = IconSpriteName(spriteName);
    for (ButtonSubtree* tree : {NormalTree.get(), PressedTree.get(), HoverTree.get(), DisabledTree.get()}) {
        if (tree)
            tree->SetSprite(name);
    }
}

ReplyColourSet ButtonManagerWithIcon::ColourSet(PresetColours colour)
{
    switch (colour) {
    case PresetColours::Green:
        return SetOf(Rgb(69, 195, 60), Rgb(63, 116, 36), Rgb(156, 225, 180));
    case PresetColours::Purple:
        return SetOf(Rgb(148, 60, 196), Rgb(68, 37, 117), Rgb(222, 153, 216));
    case PresetColours::Red:
        return SetOf(Rgb(211, 46, 44), Rgb(126, 26, 50), Rgb(211, 46, 153));
    case PresetColours::Blue:
        return SetOf(Rgb(44, 173, 212), Rgb(26, 127, 121), Rgb(148, 181, 234));
    case PresetColours::Yellow:
        break;
    }
    if (const WheelRepositioner* wheel = WheelRepositioner::Instance())
        return wheel->YellowSet();
    return WheelRepositioner::DefaultYellowSet();
}

void ButtonManagerWithIcon::SetColour(PresetColours colour)
{
    if (WheelRepositioner* wheel = WheelRepositioner::Instance())
        wheel->TryGetColoursFromButtonZeroIfNecessary();
    const ReplyColourSet set = ColourSet(colour);
    if (DialogueResponseButton* response = TheResponseButton())
        response->defaultColor = set.button[0];
    Button& button = PrimaryButton();
    constexpr std::array STATES = {Button::State::Normal, Button::State::Hover, Button::State::Pressed,
                                   Button::State::Disabled};
    for (std::size_t i = 0; i < STATES.size(); ++i)
        button.SetStateColor(STATES[i], WithAlpha(set.button[i], 0));
    if (NormalTree)
        NormalTree->SetColours(set.normalTree);
    if (HoverTree)
        HoverTree->SetColours(set.normalTree);
    if (PressedTree)
        PressedTree->SetColours(set.pressedTree);
    if (DisabledTree)
        DisabledTree->SetColours(set.normalTree);
}

void ButtonManagerWithIcon::HideMyTreesByAlpha()
{
    SetColour(PresetColours::Yellow);
    for (ButtonSubtree* tree : NonNullSubtrees())
        tree->HideTreeByAlpha();
}

void ButtonManagerWithIcon::ManualUpdate()
{
    if (!NormalTree)
        throw std::logic_error("Normal object for button state is missing");
    Button& button = PrimaryButton();
    for (Button* secondary : SecondaryUiButtons) {
        if (secondary)
            secondary->SetActive(button.IsActive() && button.isEnabled());
    }
    const Button::State state = HighestNonDisabledState();
    const bool isShown = button.IsActiveInHierarchy();
    const float step = 9000 * static_cast<float>(MainLoop::Instance().UnscaledDeltaTime().count());
    ButtonSubtree* pressed = PressedTree ? PressedTree.get() : NormalTree.get();
    pressed->SetMaxSpriteAlpha(MoveTowards(pressed->MaxSpriteAlpha(), isShown ? 1 : 0, step));
    NormalTree->SetMaxSpriteAlpha(MoveTowards(pressed->MaxSpriteAlpha(), isShown ? 1 : 0, step));
    const bool isPressed = state == Button::State::Pressed;
    if (pressed->MaxSpriteAlpha() == 0) {
        NormalTree->Object().SetActive(false);
        pressed->Object().SetActive(false);
    } else {
        pressed->Object().SetActive(isPressed);
        NormalTree->Object().SetActive(!isPressed || pressed == NormalTree.get());
    }
    const float target = isPressed ? 0.95F : state == Button::State::Hover ? 1.05F : 1;
    m_nominalScale = isShown ? MoveTowards(m_nominalScale, target,
                                           0.25F * static_cast<float>(MainLoop::Instance().DeltaTime().count()))
                             : 1;
    for (ButtonSubtree* tree : {NormalTree.get(), PressedTree.get()}) {
        if (tree)
            tree->Object().SetLocalScale(QVector3D(m_nominalScale, m_nominalScale, 1));
    }
    // The normal subtree shows the reply's text of the runner's button, and the others copy it.
    const DialogueResponseButton* response = TheResponseButton();
    if (response && response->label && NormalTree->Label)
        NormalTree->Label->SetText(response->label->Text());
    ReColourWidgetsPrimary();
    CopyLabelContentsFromNormal();
}

void ButtonManagerWithIcon::OnDisable()
{
    m_nominalScale = 1;
    for (ButtonSubtree* tree : {NormalTree.get(), PressedTree.get()}) {
        if (tree)
            tree->Object().SetLocalScale(QVector3D(1, 1, 1));
    }
}

void ContinueButtonIconifier::Update()
{
    if (!WatchTarget)
        throw std::logic_error("WatchTarget is not set! Please set it in inspector");
    const bool isTalking = WatchTarget->IsActive();
    if (ChangingSprite)
        ChangingSprite->SetSpriteName(std::string(isTalking ? ContinueIconName : DialogueChoiceIconName));
    if (VisibleWhenNpcTalks)
        VisibleWhenNpcTalks->SetActive(isTalking);
    if (VisibleWhenSelectingReply)
        VisibleWhenSelectingReply->SetActive(!isTalking);
}

} // namespace orbisk
