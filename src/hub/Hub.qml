import QtQuick
import Orbisk

// The whole hub. Its panels stand in the order of their depths, from back to front, and each is found by its
// objectName: see shell/controller/hub_panels.h.
HubRoot {
    objectName: "Hub"

    // While its backdrop hides the game, the game's controls are out of reach of the keyboard too. From the start of
    // the backdrop's hide they are in reach again.
    readonly property bool coversTheGame: backdrop.visible && backdrop.takesInput
    // Once the opaque backdrop is wholly in, the game need not be drawn beneath it: with software drawing the globe
    // alone is a good part of each frame.
    readonly property bool hidesTheGame: backdrop.visible && backdrop.opacity === 1

    // They start in this order: the starter needs the fader, and has to come before the controller.
    RoutineManager {}
    ColorManager {}
    Fader {}
    SceneStarter {}
    BannerManager { escMenu: escMenu; keyboard: keyboard.keyboard; loadingIndicatorTemplate: BusyIndicator {} }
    Rewarder {}
    DoneQuestManager {}

    MainBackScreen { id: backdrop; depth: Layer.Background }

    // Pages: Layer.Page. The report card lies over the lists beside it, at Layer.Page + 1.
    GamesViewScreen { depth: Layer.Page }
    TasksViewScreen { depth: Layer.Page }
    ReportCardScreen { depth: Layer.Page + 1 }
    OptionsPage {
        id: optionsPage
        VistalEscMenu { id: escMenu; optionsPanel: options }
        VistalOptionsEscPanel {
            id: options
            startsShown: false; applyButton: optionsPage.applyClickable; graphics_container_object: optionsPage.graphics
        }
    }

    ChangeProfileScreen {}
    ChangeSchoolInfoScreen {}
    IslandScreen {}
    ZentorScreen {}
    ShopScreen {}
    ItemsViewScreen {}
    LessonsViewScreen {}
    TicketsViewScreen {}

    // Details: Layer.Details, and a game's detail one higher.
    TaskDetailScreen { depth: Layer.Details }
    TicketDetailScreen { depth: Layer.Details }
    GameDetailScreen { depth: Layer.Details + 1 }

    // The frame
    StatusScreen { depth: Layer.Bar - 1 }
    TopBar { depth: Layer.Bar }
    ProfileMenu { depth: Layer.Menu }

    // The filters' list: Layer.DropDown.
    OmniSelectorScreen { depth: Layer.DropDown }

    // The login and registration forms: Layer.SignIn.
    LoginScreen {}
    RegistrationScreen {}
    RemindPasswordScreen {}
    RemindPasswordSentScreen {}
    SchoolSelectorScreen {}

    // The pages' own dialogs and pop-ups: Layer.Dialog.
    PasswordScreens {}
    PasswordChangedScreen {}
    PasswordNotChangedScreen {}
    UserMessageScreen {}
    LogoutScreen {}
    ConfirmPurchaseDialog {}

    // Waiting: the blockers are at Layer.Busy + 1, and the sign-in module at Layer.Busy + 2.
    BusyScreen { depth: Layer.Busy }
    RestoreBlockerScreen {}
    ServerConnectingScreen {}
    GlobalBlockerScreen {}

    // Notices: Layer.Alert. The question lies over them, and over the blocker that it can end.
    EscMenuScreen { depth: Layer.Alert }
    RestoreTimeOutScreen {}
    WrongSchoolScreen {}
    DemoSchoolScreen {}
    CheckUpdateScreen {}
    SqueezeOutScreen {}
    MaintenanceInfoScreen {}
    MaintenanceNowScreen {}
    NoConnectionScreen {}
    PurchaseCompletedDialog {}
    NoMoneyScreen {}
    RewardScreen {}
    RewardAttentionScreen {}
    RewardEmptyScreen {}
    BookQuestCompleteScreen {}
    YesNoScreen { depth: Layer.Alert + 10 }

    // Notices that go by themselves: Layer.Toast.
    LostConnectionToast {}
    ReConnectionToast {}
    WelcomeScreen {}
    RewardFloatScreen {}
    DoneQuestScreen {}

    // Over the blockers and the notices, so that a question's field can still be typed in.
    OnScreenKeyboardPanel { id: keyboard }

    FaderScreen { depth: Layer.Fader }
}
