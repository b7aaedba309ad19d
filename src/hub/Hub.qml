import QtQuick
import Orbisk

// The whole hub. Its panels stand in the order of their depths, from back to front, and each is found by its
// objectName: see shell/controller/hub_panels.h. Those that the start does not show are built only when they are first
// asked for, in a Deferred that names them; those that others reach by their class, and their managers, are built at
// once.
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
    BannerManager { options: options; keyboard: keyboard; loadingIndicatorTemplate: BusyIndicator {} }
    Rewarder {}
    DoneQuestManager {}

    MainBackScreen { id: backdrop; depth: Layer.Background }

    // Pages: Layer.Page. The report card lies over the lists beside it, at Layer.Page + 1.
    Deferred { name: "GamesViewPanel"; GamesViewScreen { depth: Layer.Page } }
    Deferred { name: "TaskViewPanel"; TasksViewScreen { depth: Layer.Page } }
    ReportCardScreen { depth: Layer.Page + 1 }
    Deferred {
        id: options
        name: "OptionsPage"
        OptionsPage {
            id: optionsPage
            VistalEscMenu { optionsPanel: optionsManager }
            VistalOptionsEscPanel {
                id: optionsManager
                startsShown: false; applyButton: optionsPage.applyClickable; graphics_container_object: optionsPage.graphics
            }
        }
    }

    Deferred { name: "ChangeProfilePanel"; ChangeProfileScreen {} }
    Deferred { name: "ChangeSchoolInfoPanel"; ChangeSchoolInfoScreen {} }
    Deferred { name: "IslandPanel"; IslandScreen {} }
    Deferred { name: "ZentorPanel"; ZentorScreen {} }
    ShopScreen {}
    ItemsViewScreen {}
    Deferred { name: "ZentorContentViewPanel"; LessonsViewScreen {} }
    Deferred { name: "ZentorTicketsViewPanel"; TicketsViewScreen {} }

    // Details: Layer.Details, and a game's detail one higher.
    Deferred { name: "DetailTaskInfoPanel"; TaskDetailScreen { depth: Layer.Details } }
    Deferred { name: "DetailZentorTicketPanel"; TicketDetailScreen { depth: Layer.Details } }
    Deferred { name: "DescriptionGameInfoPanel"; GameDetailScreen { depth: Layer.Details + 1 } }

    // The frame
    Deferred { name: "StatusPanel"; StatusScreen { depth: Layer.Bar - 1 } }
    Deferred { name: "BannerTopPanel"; TopBar { depth: Layer.Bar } }
    Deferred { name: "ProfilePanel"; ProfileMenu { depth: Layer.Menu } }

    // The filters' list: Layer.DropDown.
    OmniSelectorScreen { depth: Layer.DropDown }

    // The login and registration forms: Layer.SignIn.
    Deferred { name: "LoginPanel"; LoginScreen {} }
    Deferred { name: "RegistrationPanel"; RegistrationScreen {} }
    Deferred { name: "RemindPasswordSendFormPanel"; RemindPasswordScreen {} }
    Deferred { name: "RemindPasswordCompleteSuccesfulPanel"; RemindPasswordSentScreen {} }
    Deferred { name: "SchoolSelectorPanel"; SchoolSelectorScreen {} }

    // The pages' own dialogs and pop-ups: Layer.Dialog.
    Deferred { name: "ChangePasswordPanel"; PasswordScreens {} }
    Deferred { name: "ChangePasswordCompleteSeccesfulPanel"; PasswordChangedScreen {} }
    Deferred { name: "ChangePasswordCompleteFailedPanel"; PasswordNotChangedScreen {} }
    Deferred { name: "UserMessagePanel"; UserMessageScreen {} }
    Deferred { name: "LogoutPanel"; LogoutScreen {} }
    ConfirmPurchaseDialog {}

    // Waiting: the blockers are at Layer.Busy + 1, and the sign-in module at Layer.Busy + 2.
    Deferred { name: "ProcessingPanel"; BusyScreen { depth: Layer.Busy } }
    Deferred { name: "BlockerLoginPanel"; RestoreBlockerScreen {} }
    Deferred { name: "ServerConnectingProcessingPanel"; ServerConnectingScreen {} }
    Deferred { name: "GlobalBlockerPanel"; GlobalBlockerScreen {} }

    // Notices: Layer.Alert. The question lies over them, and over the blocker that it can end.
    Deferred { name: "EscMenuPanel"; EscMenuScreen { depth: Layer.Alert } }
    Deferred { name: "TimeOutRestoreSessionPanel"; RestoreTimeOutScreen {} }
    Deferred { name: "WrongSchoolMessagePanel"; WrongSchoolScreen {} }
    Deferred { name: "DemoSchoolMessagePanel"; DemoSchoolScreen {} }
    Deferred { name: "CheckUpdatePanel"; CheckUpdateScreen {} }
    Deferred { name: "SqueezeOutAttentionPanel"; SqueezeOutScreen {} }
    Deferred { name: "MaintainceInfoPanel"; MaintenanceInfoScreen {} }
    Deferred { name: "MaintainceNowPanel"; MaintenanceNowScreen {} }
    Deferred { name: "NoServerConnectionPanel"; NoConnectionScreen {} }
    Deferred { name: "LinkNotOpenedPanel"; LinkNotOpenedScreen {} }
    PurchaseCompletedDialog {}
    Deferred { name: "NoMoneyPanel"; NoMoneyScreen {} }
    RewardScreen {}
    RewardAttentionScreen {}
    RewardEmptyScreen {}
    Deferred { name: "BookQuestCompletePanel"; BookQuestCompleteScreen {} }
    Deferred { name: "YesNoPanel"; YesNoScreen { depth: Layer.Alert + 10 } }

    // Notices that go by themselves: Layer.Toast.
    Deferred { name: "ServerLostConnectionPanel"; LostConnectionToast {} }
    Deferred { name: "ServerReConnectionPanel"; ReConnectionToast {} }
    Deferred { name: "LoginCompletePanel"; WelcomeScreen {} }
    RewardFloatScreen {}
    DoneQuestScreen {}

    // Over the blockers and the notices, so that a question's field can still be typed in.
    Deferred { id: keyboard; name: "OnScreenKeyboard"; OnScreenKeyboardPanel {} }

    FaderScreen { depth: Layer.Fader }
}
