#pragma once

#include "geo_game/globe/view/continent_clickable.h"
#include "geo_game/panels/flow_panel.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class Label;
class Sprite;

/// A quiz's continent: open or locked, with its progress or its star.
class GameContinentClickable : public ContinentClickable {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, ProgressLabel)
    AUTHORED_REF(SceneObject, LockedSprite)
    AUTHORED_REF(SceneObject, Star)
    AUTHORED_REF(SceneObject, PinInactive)
    AUTHORED_REF(SceneObject, PinActive)

    void UpdateData(bool unlocked, bool starUnlocked, int progress);
    void SetProgress(bool unlocked, int progress);
    void SetLockAndStarSpriteState();
    bool Unlocked() const { return m_unlocked; }
    bool StarUnlocked() const { return m_starUnlocked; }
    int Progress() const { return m_progress; }

    /// A locked one explains itself instead.
    Q_INVOKABLE void OnClick() override;

private:
    bool m_starUnlocked = false;
    int m_progress = 0;
    bool m_unlocked = false;
};

/// The continents of a round. The scene's own instance is the training's, whose buttons are never locked.
class ContinentSelectPanel : public ClickablesPanel, public FlowPanel<ContinentSelectPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(ContinentSelectPanel)

    /// Written into the settings of the button that starts the round.
    orbisk::GameMode GameMode = orbisk::GameMode::Training;

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { RegisterInstance(); }
    /// A derived panel registers as itself, and leaves the training's in place.
    virtual void RegisterInstance();
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
    /// The steps of showing that both selections share.
    Task ShowSelection();
};

/// The continents of a quiz, each open once the continents before it are complete in that mode.
class GameContinentSelectPanel : public ContinentSelectPanel, public IGameContinentSelectPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(GameContinentSelectPanel)

    AUTHORED_REFS(GameContinentClickable, ContinentClickables)

    void SetGameMode(orbisk::GameMode mode);
    void UpdateContinentClickables();
    std::vector<GameSettings*> ContinentSettings() override;

protected:
    void RegisterInstance() override;
    void Start() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
};

/// Names the mode whose continent is being chosen.
class ContinentSelectInfoPanel : public GenericPanelManagerWithTweens {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(ContinentSelectInfoPanel)

    AUTHORED_REF(Label, GameModeLabel)

    void SetGameMode(GameMode mode);
    void UpdateGameModeInfo();

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;

private:
    GameMode m_gameMode = GameMode::None;
};

/// Tells what opens a locked continent.
class MessagePanel : public GenericPanelManagerWithTweens {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(MessagePanel)

    AUTHORED_REF(Label, MessageLabel)

    /// Hides again after `hideDelay` seconds, if that is above 0.
    void ShowContinentMessage(ContinentType continent, float hideDelay);
    /// The sentence, in the current language.
    static std::string ContinentMessage(ContinentType continent);

protected:
    void OnCreate() override { SetInstance(this); }

private:
    Task HideAfter(Seconds delay);

    TaskHandle m_pendingHide;
};

/// Back from the mode selection to the main menu.
class BackToMenuButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(BackToMenuButtonPanel)
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

/// Back from a continent selection to the mode selection.
class BackToGameModeSelectButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(BackToGameModeSelectButtonPanel)
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

} // namespace orbisk
