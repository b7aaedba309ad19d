/*
 * Draws a reply button of the dialogue wheel through up to four subtrees, one per button state,
 * and moves it between its layouts. `ButtonManagerWithIcon` reads the state of the real `Button`,
 * and `ManualUpdate()` turns it into subtree visibility, alpha, scale, tint and label text, in
 * that order. It is not an `Update()`, so something has to call it for each frame that should be
 * drawn. Layout changes copy world positions from a sample manager, and `ButtonSubtree` remembers
 * where its parts were first. `NormalTree` is required, while the other three may be null.
 */
#include "app_services/dialogue/wheel/reply_buttons.h"

#include "app_services/dialogue/runner/dialogue_ui.h"
#include "app_services/dialogue/wheel/wheel_repositioner.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/objects/templates.h"
#include "scene/tweens/tweens.h"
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

// Builds a preset from three shades. The first array goes by button state, in the order of
// `STATES` in `SetColour()`: pressed looks like normal, and hover and disabled are the same for
// the presets built here. The second goes by position in a subtree's sprite list.
ReplyColourSet SetOf(QColor main, QColor dark, QColor up)
{
    const QColor hover = Rgb(255, 179, 57);
    const QColor disabled = Rgb(128, 128, 128);
    const std::array<QColor, 4> tree = {main, dark, up, main};
    return {{main, hover, main, disabled}, tree, tree};
}

// Stops at the target and does not overshoot: from 0.9 towards 1 with a step of 0.25 gives 1, not
// 1.15. The step must not be negative.
float MoveTowards(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void ButtonSubtree::SetMaxSpriteAlpha(float alpha)
{
    // The alpha is remembered because `SetColours()` applies it to colours set later; otherwise
    // recolouring a faded subtree would make it visible again.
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

// Colour i goes to sprite i, with its own alpha replaced by the remembered one. The first missing
// or null sprite ends the loop, so the sprites after it keep their old colours.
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

// Lists the label first and then the sprites in their order. Null sprites stay in the list,
// because saved positions and the parts of another subtree are matched by index.
std::vector<SceneObject*> ButtonSubtree::SaveableTransforms() const
{
    if (!Label) {
        const SceneObject* parent = Object().Parent();
        LogWarning(fmt::format("Null Label:{};{}", Name(), parent ? parent->Name() : std::string()));
        throw std::logic_error("A button subtree needs its label");
    }
    std::vector<SceneObject*> transforms{Label.get()};
    for (Sprite* sprite : SimpleSpriteList)
        transforms.push_back(sprite);
    return transforms;
}

// Without `force`, the first positions are kept however often this is called, so positions of a
// later layout do not replace the default.
void ButtonSubtree::SavePositionsIfNeeded(bool force)
{
    if (force || !m_mySavedPos)
        m_mySavedPos = Object().WorldPosition();
    if (force || !m_hasSavedList) {
        m_savedPositions.clear();
        // A null part gets a placeholder, so the indexes still agree with `SaveableTransforms()`.
        for (const SceneObject* transform : SaveableTransforms())
            m_savedPositions.push_back(transform ? transform->WorldPosition() : QVector3D());
        m_hasSavedList = true;
    }
}

void ButtonSubtree::ReconfigureBasedOnVirtualSubtree(const ButtonSubtree* tree)
{
    // Has to run before the first move, or `ReconfigureToDefault()` would return to the moved
    // place.
    SavePositionsIfNeeded(false);
    if (!tree) {
        LogError("null target tree!");
        return;
    }
    // The subtree goes before its parts: a part that is its child would be carried along if the
    // subtree moved afterwards.
    Object().SetWorldPosition(tree->Object().WorldPosition());
    const std::vector<SceneObject*> own = SaveableTransforms();
    const std::vector<SceneObject*> model = tree->SaveableTransforms();
    // A difference is logged, and the loop still runs. Extra parts in the model are ignored, but
    // `at()` throws when the model is too short for one of this subtree's parts.
    if (own.size() != model.size())
        LogError(fmt::format("SaveableTransforms have different counts between this and target {}", tree->Name()));
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i] && model.at(i))
            own[i]->SetWorldPosition(model[i]->WorldPosition());
    }
}

void ButtonSubtree::ReconfigureToDefault()
{
    // If nothing was saved before, the present place becomes the default and this call moves
    // nothing.
    if (!m_mySavedPos)
        m_mySavedPos = Object().WorldPosition();
    Object().SetWorldPosition(*m_mySavedPos);
    SavePositionsIfNeeded(false);
    const std::vector<SceneObject*> own = SaveableTransforms();
    for (std::size_t i = 0; i < own.size() && i < m_savedPositions.size(); ++i) {
        SceneObject* transform = own[i];
        if (!transform)
            continue;
        const auto text = [](QVector3D v) { return fmt::format("({}, {}, {})", v.x(), v.y(), v.z()); };
        LogInfo(fmt::format("{} at {} moving to {}", transform->Name(), text(transform->WorldPosition()),
                            text(m_savedPositions[i])));
        transform->SetWorldPosition(m_savedPositions[i]);
        LogInfo(fmt::format("{} now at {}", transform->Name(), text(transform->WorldPosition())));
    }
}

// Uses the authored button, or else one found among the parents. It throws when there is neither,
// so callers can use the reference without a check.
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

// Passes a click on a secondary button on to the reply, under the condition that both the response
// component and the primary button are enabled. A secondary button therefore cannot choose a reply
// that is switched off.
void ButtonManagerWithIcon::OnSecondaryClicked()
{
    DialogueResponseButton* response = TheResponseButton();
    if (response && response->IsEnabled() && PrimaryButton().isEnabled())
        response->OnClick();
}

// Takes over the sample's places for the object, its buttons and its subtrees. The sample's lists
// are matched by index, so it needs at least as many secondary buttons as this one.
void ButtonManagerWithIcon::MoveToSamplePositions(const ButtonManagerWithIcon& sample)
{
    SceneObject& object = Object();
    // The copy is made before the first move and is not replaced later, so going from the top
    // layout to the side layout still leaves the original place to return to. Without a parent
    // item there is no copy, and `MoveToDefault()` then does nothing.
    if (!m_backupManager) {
        // Where the button was first is kept in a hidden copy, to go back to.
        if (QQuickItem* parent = object.parentItem()) {
            SceneObject& copy = Duplicate(object, *parent);
            copy.SetActive(false);
            copy.SetName("backup_of_" + copy.Name());
            copy.SetWorldPosition(object.WorldPosition());
            copy.SetLocalRotation(object.LocalRotation());
            copy.SetLocalScale(object.LocalScale());
            m_backupManager = copy.FindComponent<ButtonManagerWithIcon>();
        }
    }
    object.SetWorldPosition(sample.Object().WorldPosition());
    Button& button = PrimaryButton();
    Widget& target = button.target ? *button.target : button;
    const Button& sampleButton = sample.PrimaryButton();
    // When the target is the manager's own object, it was already placed above and must not be
    // moved to the sample button's place.
    if (&target != &object)
        target.SetWorldPosition(sampleButton.target ? sampleButton.target->WorldPosition()
                                                    : sampleButton.WorldPosition());
    for (std::size_t i = 0; i < SecondaryUiButtons.size(); ++i) {
        Button* secondary = SecondaryUiButtons[i];
        const Button* model = sample.SecondaryUiButtons.at(i);
        if (!secondary || !model)
            continue;
        // The button is placed before its target, since moving it afterwards could shift a target
        // that lies below it.
        secondary->SetWorldPosition(model->WorldPosition());
        if (secondary->target && model->target)
            secondary->target->SetWorldPosition(model->target->WorldPosition());
    }
    if (NormalTree)
        NormalTree->ReconfigureBasedOnVirtualSubtree(sample.NormalTree);
    else
        LogError("Normal tree is null!");
    // These trees are optional on this side. If one exists here but not in the sample, it stays
    // where it is and an error is logged.
    for (auto [own, model] :
         {std::pair{PressedTree.get(), sample.PressedTree.get()}, std::pair{HoverTree.get(), sample.HoverTree.get()},
          std::pair{DisabledTree.get(), sample.DisabledTree.get()}}) {
        if (own)
            own->ReconfigureBasedOnVirtualSubtree(model);
    }
}

ButtonSubtree* ButtonManagerWithIcon::GetSubtree(Button::State state) const
{
    switch (state) {
    case Button::State::Normal:
        return NormalTree;
    case Button::State::Hover:
        return HoverTree;
    case Button::State::Pressed:
        return PressedTree;
    case Button::State::Disabled:
        return DisabledTree;
    }
    return nullptr;
}

// Names the subtree to fall back on for a state, from the authored `OnNull...` numbers. A number
// outside 0 to 3, such as 7, counts as Normal. Normal itself has no fallback, so the result is
// null, as it also is when the chosen subtree is not set.
ButtonSubtree* ButtonManagerWithIcon::GetSecondary(Button::State state) const
{
    const auto stateOf = [](int number) {
        return number >= 0 && number <= 3 ? static_cast<Button::State>(number) : Button::State::Normal;
    };
    switch (state) {
    case Button::State::Disabled:
        return GetSubtree(stateOf(OnNullDisabled));
    case Button::State::Pressed:
        return GetSubtree(stateOf(OnNullPressed));
    case Button::State::Hover:
        return GetSubtree(stateOf(OnNullHover));
    case Button::State::Normal:
        break;
    }
    return nullptr;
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
    if (ButtonManagerWithIcon* backup = m_backupManager.get())
        MoveToSamplePositions(*backup);
}

// The normal subtree comes first in the result, and a missing one throws instead of being left
// out.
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

// Starts from the primary button's state, even if that is Disabled, and lets a secondary button
// raise it, so hovering over a secondary part lights up the whole reply. Disabled secondaries are
// passed over and null ones count as Normal. The comparison depends on the order of the
// `Button::State` values, so reordering them changes the result.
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
    // Reads the normal subtree without a check, so it must be set before the call, as
    // `ManualUpdate()` ensures. Its alpha is used for all the subtrees, which keeps them in step
    // during a fade.
    const float alpha = NormalTree->MaxSpriteAlpha();
    const QColor tint = PrimaryButton().Tint();
    for (ButtonSubtree* tree : NonNullSubtrees()) {
        // The first sprite alone follows the button's tint; the others keep the shades from
        // `SetColours()`.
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

// Brings a short name to the full "dlg_icon_" form: "star" and "icon_star" both become
// "dlg_icon_star", and "dlg_icon_star" stays as it is. An empty name stands for the wheel's
// default sprite and goes through the same steps.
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
    // Yellow has no fixed shades here: the wheel's own set is used if there is a wheel, and the
    // built-in set otherwise.
    if (const WheelRepositioner* wheel = WheelRepositioner::Instance())
        return wheel->YellowSet();
    return WheelRepositioner::DefaultYellowSet();
}

void ButtonManagerWithIcon::SetColour(PresetColours colour)
{
    // Comes before `ColourSet()`, which may ask the wheel for its yellow set.
    if (WheelRepositioner* wheel = WheelRepositioner::Instance())
        wheel->TryGetColoursFromButtonZeroIfNecessary();
    const ReplyColourSet set = ColourSet(colour);
    if (DialogueResponseButton* response = TheResponseButton())
        response->defaultColor = set.button[0];
    Button& button = PrimaryButton();
    constexpr std::array STATES = {Button::State::Normal, Button::State::Hover, Button::State::Pressed,
                                   Button::State::Disabled};
    // The state colours get alpha 0, so the button's own look stays unseen and the subtrees carry
    // the visible colour with their own alpha.
    for (std::size_t i = 0; i < STATES.size(); ++i)
        button.SetStateColor(STATES[i], WithAlpha(set.button[i], 0));
    if (NormalTree)
        NormalTree->SetColours(set.normalTree);
    // Hover and disabled have no tree colours of their own and share the normal ones.
    if (HoverTree)
        HoverTree->SetColours(set.normalTree);
    if (PressedTree)
        PressedTree->SetColours(set.pressedTree);
    if (DisabledTree)
        DisabledTree->SetColours(set.normalTree);
}

void ButtonManagerWithIcon::HideMyTreesByAlpha()
{
    Button& button = PrimaryButton();
    Widget& target = button.target ? *button.target : button;
    // A fade still running on the button's look would tint it again after the reset below.
    if (auto* fade = target.FindComponent<ColorTween>()) {
        fade->SetEnabled(false);
        fade->DestroyNow();
    }
    SetColour(PresetColours::Yellow);
    // `SetColour()` has just given the Normal state alpha 0, so this makes the target sprite
    // transparent at once.
    if (auto* sprite = qobject_cast<Sprite*>(&target))
        sprite->SetColor(button.StateColor(Button::State::Normal));
    for (ButtonSubtree* tree : NonNullSubtrees())
        tree->HideTreeByAlpha();
}

// Brings the subtrees in line with the button for one frame. Visibility and alpha are settled
// first, because the recolouring near the end reads the alpha set here.
void ButtonManagerWithIcon::ManualUpdate()
{
    if (!NormalTree)
        throw std::logic_error("Normal object for button state is missing");
    Button& button = PrimaryButton();
    for (Button* secondary : SecondaryUiButtons) {
        // Secondary buttons vanish with a hidden or disabled primary button, so no part of the
        // reply remains to be tapped.
        if (secondary)
            secondary->SetActive(button.IsActive() && button.isEnabled());
    }
    const Button::State state = HighestNonDisabledState();
    const bool isShown = button.IsActiveInHierarchy();
    // Unscaled time lets the fade go on while game time is slowed or stopped. A time count of
    // 0.016 gives a step of 144, far beyond the range from 0 to 1, so the alpha arrives within a
    // single frame.
    const float step = 9000 * static_cast<float>(MainLoop::Instance().UnscaledDeltaTime().count());
    // Without a pressed subtree the normal one plays both parts. The comparison with `NormalTree`
    // further down then keeps it active during a press.
    ButtonSubtree* pressed = PressedTree ? PressedTree.get() : NormalTree.get();
    pressed->SetMaxSpriteAlpha(MoveTowards(pressed->MaxSpriteAlpha(), isShown ? 1 : 0, step));
    NormalTree->SetMaxSpriteAlpha(MoveTowards(pressed->MaxSpriteAlpha(), isShown ? 1 : 0, step));
    const bool isPressed = state == Button::State::Pressed;
    // At alpha 0 both subtrees are switched off, whatever the button's state is.
    if (pressed->MaxSpriteAlpha() == 0) {
        NormalTree->Object().SetActive(false);
        pressed->Object().SetActive(false);
    } else {
        pressed->Object().SetActive(isPressed);
        NormalTree->Object().SetActive(!isPressed || pressed == NormalTree.get());
    }
    // The button shrinks to 0.95 on a press and grows to 1.05 on hover, by 0.25 for each unit of
    // scaled time: going from 1 to 1.05 takes 0.2 units. A hidden button goes back to 1 at once.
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
    // Has to follow the label update above, or the other subtrees would show the previous reply's
    // text for a frame.
    CopyLabelContentsFromNormal();
}

// Resets the scale, so a button disabled in the middle of a hover or press comes back at its
// normal size.
void ButtonManagerWithIcon::OnDisable()
{
    m_nominalScale = 1;
    for (ButtonSubtree* tree : {NormalTree.get(), PressedTree.get()}) {
        if (tree)
            tree->Object().SetLocalScale(QVector3D(1, 1, 1));
    }
}

// An active `WatchTarget` means that someone is talking, and an inactive one that a reply is being
// chosen. The icon and the two optional objects follow it every frame, so exactly one of the two
// states is shown. A missing target throws.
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
