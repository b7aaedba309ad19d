import QtQuick
import Orbisk

HubPage {
    objectName: "MainBackPanel"

    MainBackPanelUI {}
}
