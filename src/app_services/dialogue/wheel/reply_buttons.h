#pragma once

#include "scene/objects/component.h"
#include "scene/widgets/button.h"

#include <QColor>

#include <array>

namespace orbisk {

class DialogueResponseButton;
class Label;
class Sprite;

/// The colour sets of the reply buttons.
enum class PresetColours { Yellow, Green, Purple, Red, Blue };

/// Four tints of the main button (normal, hover, pressed, disabled) and the four sprite colours (background, dark, up,
/// circle) of the normal and of the pressed subtree.
struct ReplyColourSet {
    std::array<QColor, 4> button;
    std::array<QColor, 4> normalTree;
    std::array<QColor, 4> pressedTree;
};

/// What a reply button looks like in one state: a few tinted sprites, the reply's icon and a copy of its text.
class ButtonSubtree : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In the order of the colour sets: background, dark, up, circle.
    AUTHORED_REFS(Sprite, SimpleSpriteList)
    AUTHORED_REF(Sprite, IconSprite)
    AUTHORED_REF_AS(label, ::orbisk::Label, Label)

    float MaxSpriteAlpha() const { return m_maxSpriteAlpha; }
    /// Every sprite of the list and the label take this alpha.
    void SetMaxSpriteAlpha(float alpha);
    void HideTreeByAlpha() { SetMaxSpriteAlpha(0); }
    /// Colours the sprites in order; more colours than sprites are warned of.
    void SetColours(const std::array<QColor, 4>& colours);
    void SetSprite(const std::string& spriteName);

    /// What moves with a sample: the label first, then the sprites of the list. Throws without a label.
    std::vector<SceneObject*> SaveableTransforms() const;
    /// Remembers where the subtree and its saveable transforms are, unless that was done before and `force` is false.
    void SavePositionsIfNeeded(bool force);
    /// Takes the places of `tree`, after remembering the first places of its own.
    void ReconfigureBasedOnVirtualSubtree(const ButtonSubtree* tree);
    /// Back to the remembered places.
    void ReconfigureToDefault();
    const std::vector<QVector3D>& SavedPositions() const { return m_savedPositions; }

private:
    float m_maxSpriteAlpha = 0;
    std::vector<QVector3D> m_savedPositions;
    bool m_hasSavedList = false;
    std::optional<QVector3D> m_mySavedPos;
};

/// A reply button of the wheel, over the runner's reply button, which it leaves transparent: its subtrees follow the
/// button's visibility, show the normal or the pressed look, grow a little on hover and shrink on press.
class ButtonManagerWithIcon : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By default, the button that it is written in.
    AUTHORED_REF(Button, UiButton)
    /// More hit areas that act for the main button.
    AUTHORED_REFS(Button, SecondaryUiButtons)
    AUTHORED_REF(ButtonSubtree, NormalTree)
    AUTHORED_REF(ButtonSubtree, PressedTree)
    AUTHORED_REF(ButtonSubtree, HoverTree)
    AUTHORED_REF(ButtonSubtree, DisabledTree)
    AUTHORED_REF(ButtonManagerWithIcon, SideStateVirtualManager)
    AUTHORED_REF(ButtonManagerWithIcon, TopStateVirtualManager)
    /// The states, by their number, whose subtrees stand in for a missing pressed, hover or disabled one.
    AUTHORED(int, OnNullPressed, 0)
    AUTHORED(int, OnNullHover, 0)
    AUTHORED(int, OnNullDisabled, 0)

    Button& PrimaryButton() const;
    DialogueResponseButton* TheResponseButton() const;

    /// The sample's places become this button's: its object, its hit areas and the parts of its subtrees. The first
    /// move leaves a hidden copy behind, to go back to.
    void MoveToSamplePositions(const ButtonManagerWithIcon& sample);
    /// The hidden copy made at the first move; null before it.
    ButtonManagerWithIcon* BackupManager() const { return m_backupManager.get(); }
    ButtonSubtree* GetSubtree(Button::State state) const;
    /// The subtree that stands in for a missing pressed, hover or disabled one; null for the normal state.
    ButtonSubtree* GetSecondary(Button::State state) const;
    /// "icon_x" and "x" both give "dlg_icon_x"; an empty name gives the wheel's default.
    void SetIconSprite(const std::string& spriteName);
    static std::string IconSpriteName(const std::string& spriteName);
    void SetColour(PresetColours colour);
    void HideMyTreesByAlpha();
    void ManualUpdate();
    void MoveToTop();
    void MoveToSideCentred();
    /// Back to where the button stood before its first move.
    void MoveToDefault();
    /// Normal, pressed, hover and disabled, those that are there.
    std::vector<ButtonSubtree*> NonNullSubtrees() const;
    /// The backgrounds follow the main button's state tint, and the labels the wheel's label colour.
    void ReColourWidgetsPrimary();
    void CopyLabelContentsFromNormal();

    static ReplyColourSet ColourSet(PresetColours colour);

private:
    void Start() override;
    void OnDisable() override;
    void OnSecondaryClicked();
    Button::State HighestNonDisabledState() const;

    float m_nominalScale = 1;
    Ref<ButtonManagerWithIcon> m_backupManager;
};

/// Swaps the continue button's icon between going on ("dlg_but_continue") and choosing a reply ("dlg_icon_dialog").
class ContinueButtonIconifier : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::string_view ContinueIconName = "dlg_but_continue";
    static constexpr std::string_view DialogueChoiceIconName = "dlg_icon_dialog";

    AUTHORED_REF(SceneObject, WatchTarget)
    AUTHORED_REF(Sprite, ChangingSprite)
    AUTHORED_REF(SceneObject, VisibleWhenNpcTalks)
    AUTHORED_REF(SceneObject, VisibleWhenSelectingReply)

private:
    void Update() override;
};

} // namespace orbisk
