import QtQuick
import Orbisk

// The whole hub. Its panels stand in the order of their depths, from back to front, and each is found by its
// objectName: see shell/controller/hub_panels.h.
HubRoot {
    objectName: "Hub"

    // They start in this order: the starter needs the fader, and has to come before the controller.
    RoutineManager {}
    ColorManager {}
    Fader {}
    SceneStarter {}
    BannerManager { escMenu: escMenu; loadingIndicatorTemplate: BusyIndicator {} }
    Rewarder {}
    DoneQuestManager {}

    MainBackScreen { depth: Layer.Background }

    // Pages: Layer.Page. The report card lies over the lists beside it, at Layer.Page + 1.
    OptionsPage {
        id: optionsPage
        VistalEscMenu { id: escMenu; optionsPanel: options }
        VistalOptionsEscPanel {
            id: options
            startsShown: false; applyButton: optionsPage.applyClickable; graphics_container_object: optionsPage.graphics
        }
    }

    ShopScreen {}
    ItemsViewScreen {}

    // Details: Layer.Details, and a game's detail one higher.

    // The frame
    StatusScreen { depth: Layer.Bar - 1 }
    TopBar { depth: Layer.Bar }
    ProfileMenu { depth: Layer.Menu }

    // The filters' list: Layer.DropDown.

    // The login and registration forms: Layer.SignIn.

    // The pages' own dialogs and pop-ups: Layer.Dialog.
    ConfirmPurchaseDialog {}

    // Waiting: the blockers are at Layer.Busy + 1, and the sign-in module at Layer.Busy + 2.
    BusyScreen { depth: Layer.Busy }

    // Notices: Layer.Alert. The question lies over them, and over the blocker that it can end.
    EscMenuScreen { depth: Layer.Alert }
    PurchaseCompletedDialog {}
    NoMoneyScreen {}
    RewardScreen {}
    RewardAttentionScreen {}
    RewardEmptyScreen {}
    BookQuestCompleteScreen {}
    YesNoScreen { depth: Layer.Alert + 10 }

    // Notices that go by themselves: Layer.Toast.
    RewardFloatScreen {}
    DoneQuestScreen {}

    FaderScreen { depth: Layer.Fader }
}
