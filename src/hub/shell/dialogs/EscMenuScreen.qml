import QtQuick
import QtQuick.Layouts
import Orbisk

HubDialog {
    titleKey: "hub_menu"
    maxWidth: Theme.formWidth - 2 * Theme.gapHuge
    defaultButton: back
    cancelButton: back
    buttonGrid.columns: 1
    buttons: [
        PrimaryButton { id: back; objectName: "Back"; textKey: "Back"; spriteName: "back"; onClicked: panel.DoButtonBackPressed() },
        SecondaryButton { objectName: "Options"; textKey: "profile_options"; spriteName: "settings"; onClicked: panel.DoButtonOptionsPressed() },
        SecondaryButton { objectName: "Exit"; textKey: "hub_quit"; spriteName: "hub_power"; onClicked: panel.DoButtonExitPressed() }
    ]

    EscMenuPanelUI { id: panel }
}
