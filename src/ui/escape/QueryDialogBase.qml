import QtQuick
import Orbisk

// The look of a query, for a class that derives from GenericQueryEscapePanelManager. QueryDialog shows the wiring.
GameDialog {
    id: root

    property alias okClickable: okClick
    property alias cancelClickable: cancelClick
    property alias ok: ok

    depth: Layer.Dialog + 2
    spriteName: "question"
    defaultButton: ok
    cancelButton: cancel
    buttons: [
        SecondaryButton { id: cancel; objectName: "Cancel"; textKey: "Cancel"; GenericClickable { id: cancelClick } },
        PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; GenericClickable { id: okClick } }
    ]

    Binding { target: root.textLabel; property: "role"; value: root.title === "" ? Theme.Heading : Theme.Body }
}
