import QtQuick
import Orbisk

HubNotice {
    depth: Layer.Alert
    tone: Theme.Danger
    titleKey: "hub_link_not_opened_title"
    textKey: "hub_link_not_opened_text"
    onAccepted: panel.DoButtonOkPressed()

    LinkNotOpenedPanelUI { id: panel }
}
