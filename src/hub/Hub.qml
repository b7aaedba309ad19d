import QtQuick
import Orbisk

// The whole hub. Its screens are the rows of shell/controller/hub_panels.h, which give each its file, its objectName
// and its depth, and say whether it is built at once or only when it is first asked for by its name. Here are their
// managers, the two screens that the table places but the hub writes, and what lies over all of them. What is hidden at
// start stands in a `Deferred` that names its file, so that the file is compiled only when it is first asked for.
HubRoot {
    objectName: "Hub"

    // While its backdrop hides the game, the game's controls are out of reach of the keyboard too. From the start of
    // the backdrop's hide they are in reach again.
    readonly property bool coversTheGame: backdrop.visible && backdrop.takesInput
    // Once the opaque backdrop is wholly in, the game need not be drawn beneath it: with software drawing the globe
    // alone is a good part of each frame, and its pieces' buffers and the frame's data stay with the renderer. The
    // options page hides the backdrop with the other pages, but its own opaque ground and the top bar cover the screen
    // as well.
    readonly property bool hidesTheGame: isOpaqueAndIn(backdrop) || isOpaqueAndIn(options.built)

    function isOpaqueAndIn(screen) {
        return screen !== null && screen.visible && screen.opacity === 1
    }

    // They start in this order: the starter needs the fader, and has to come before the controller.
    RoutineManager {}
    ColorManager {}
    Fader {}
    SceneStarter {}
    BannerManager { options: options; keyboard: keyboard; loadingIndicatorTemplate: BusyIndicator {} }
    Rewarder {}
    DoneQuestManager {}

    MainBackScreen { id: backdrop; depth: Layer.Background }
    // Every other screen of the hub stands here, in the order of shell/controller/hub_panels.h.
    HubScreens {}
    // The options page with its menu, which the table puts in its place among the pages.
    Deferred { id: options; name: "OptionsPage"; screen: "HubOptionsScreen" }

    // Over the blockers and the notices, so that a question's field can still be typed in.
    Deferred { id: keyboard; name: "OnScreenKeyboard"; screen: "OnScreenKeyboardPanel" }

    FaderScreen { depth: Layer.Fader }
}
