import QtQuick
import Orbisk

Panel {
    objectName: "SignInModule"; anchors.fill: parent; depth: Layer.SignIn
    AuthenticationController { mainView: main }

    Page { id: main; active: false }
}
