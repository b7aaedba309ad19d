#pragma once

#include "app_services/options/supported_languages.h"
#include "geo_game/panels/flow_panel.h"
#include "ui/escape/generic_main_escape_panel_manager.h"
#include "ui/escape/generic_options_escape_panel_manager.h"
#include "ui/escape/generic_query_escape_panel_manager.h"

namespace orbisk {

class AudioSource;
class Button;
class Input;
class Texture;

/// The game's home screen over the globe. Unlike the pause menu it stays shown after a click.
class MainMenuPanel : public GenericMainEscapePanelManager, public FlowPanel<MainMenuPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(MainMenuPanel)

    AUTHORED_REF(GenericClickable, PlayButton)
    /// Opens the hub's games list.
    AUTHORED_REF(GenericClickable, VistalButton)
    AUTHORED_REF(AudioSource, MainMenuAudioSource)
    AUTHORED_TEXT(MainMenuAudioKey)

    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;
};

/// The escape menu's options, with the way to delete all progress.
class OrbiskOptionsPanel : public GenericOptionsEscapePanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Opens the question before all progress is deleted, which is built as it is first asked.
    Q_INVOKABLE void AskToResetGame();
};

/// Stands over the globe at start, until the progress has loaded. Hiding it shows the main menu.
class IntroPanel : public GenericPanelManagerWithTweens, public FlowPanel<IntroPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    ORBISK_FLOW_PANEL
    SCENE_INSTANCE(IntroPanel)

    AUTHORED_REF(Texture, LoadSprite)
    /// The pictures of the languages, as "uk=path" lines; a language without one keeps the picture.
    AUTHORED_TEXTS(LocalizedTextures)

    void LocalizeLoadTexture();

protected:
    void OnCreate() override;
    Task HidePanelImplementation() override;
};

/// How to play. The first time, OK waits until the scene calls `EnableOkButton`.
class TutorialPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(TutorialPanel)

    AUTHORED_REF(GenericClickable, OkButton)

    Q_INVOKABLE void DisableOkButton() { SetOkButtonEnabled(false); }
    Q_INVOKABLE void EnableOkButton() { SetOkButtonEnabled(true); }
    bool IsOkButtonEnabled() const;

    void OnClickableWasClicked(GenericClickable& clickable) override;

Q_SIGNALS:
    /// For the scene: the OK button's fill plays while OK waits.
    void okButtonLocked();

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;

private:
    void SetOkButtonEnabled(bool enabled);
};

/// One button: pauses a running round and opens the tutorial.
class TutorialButtonPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(TutorialButtonPanel)
    void OnClickableWasClicked(GenericClickable& clickable) override;

protected:
    void OnCreate() override { SetInstance(this); }
};

/// Asks for a word before it deletes all progress.
class ResetGamePanel : public GenericQueryEscapePanelManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(ResetGamePanel)

    static constexpr std::string_view ConfirmationWord = "ygrhlh";

    AUTHORED_REF(Input, PanelInput)

    /// For the scene's button in the options.
    Q_INVOKABLE void ShowResetGamePanel();
    void TryToDeleteGameProgress();

protected:
    void OnCreate() override { SetInstance(this); }
    Task ShowPanelImplementation() override;
};

} // namespace orbisk
