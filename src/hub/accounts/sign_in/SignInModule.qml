import QtQuick
import QtQuick.Layouts
import Orbisk

// The sign-in module: server and maintenance, version, session or login, and the roads from the login screen. The
// hub makes one from this template for each sign-in, and destroys it once it has reported its exit code.
Panel {
    objectName: "SignInModule"
    anchors.fill: parent
    depth: Layer.Busy + 2
    hitArea: main.active

    LocaleProvider { id: locales }
    MessageController { messageView: toast.view }
    AuthenticationController {
        mainView: main; localeProvider: locales; hostText: host
        loginController: login; loginAlternativesController: identity; registrationController: registration
        serverController: server; versionController: version; credentialsController: credentials
        schoolSelectController: school; modalController: modal; sessionRestoreController: session
        restorePasswordController: password
    }
    HeaderController { id: headerController; headerView: header.view }
    ServerController { id: server; headerController: headerController; serverView: serverScreen.view }
    VersionCheckController { id: version; headerController: headerController; versionCheckView: versionScreen.view }
    SessionRestoreController {
        id: session; headerController: headerController; sessionRestoreView: sessionScreen.view
    }
    LoginController { id: login; headerController: headerController; loginView: loginScreen.view }
    LoginAlternativesController {
        id: identity; headerController: headerController; loginAlternativesView: identityScreen.view
    }
    RestorePasswordController {
        id: password; headerController: headerController; restorePasswordView: passwordScreen.view
    }
    RegistrationController {
        id: registration; headerController: headerController; registrationView: registrationScreen.view
    }
    CredentialsController {
        id: credentials; headerController: headerController; credentialsView: credentialsScreen.view
    }
    SchoolSelectController { id: school; headerController: headerController; schoolSelectView: schoolScreen.view }
    ModalController { id: modal; modalView: modalScreen.view }

    SceneObject {
        id: main
        objectName: "Main"
        anchors.fill: parent
        active: false

        Box { anchors.fill: parent; color: Theme.page }
        SignInServerScreen { id: serverScreen }
        SignInVersionScreen { id: versionScreen }
        SignInSessionScreen { id: sessionScreen }
        SignInLoginScreen { id: loginScreen }
        SignInIdentityScreen { id: identityScreen }
        SignInPasswordScreen { id: passwordScreen }
        SignInRegistrationScreen { id: registrationScreen }
        SignInCredentialsScreen { id: credentialsScreen }
        SignInSchoolScreen { id: schoolScreen }
        SignInHeader { id: header }
        Label {
            id: host
            objectName: "Host"; role: Theme.Caption; alignment: Label.Center
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        }
        SignInModal { id: modalScreen }
        SignInToast { id: toast }
    }
}
