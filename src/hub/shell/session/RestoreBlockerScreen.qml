import QtQuick
import QtQuick.Layouts
import Orbisk

// Over the hub while the last session is resumed. A press anywhere asks whether to stop waiting.
HubPanel {
    depth: Layer.Busy + 1

    BlockerLoginPanelUI { id: panel }
    ClickCatcher {
        objectName: "Catcher"
        anchors.fill: parent
        onClicked: panel.DoMissClickPressed()

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.scrim, 0.3) }
        Card {
            anchors.centerIn: parent
            width: Math.min(Theme.formWidth, parent.width - 2 * Theme.gapLarge)
            radius: Theme.radiusLarge
            raised: true

            BusyIndicator { size: 56; Layout.alignment: Qt.AlignHCenter }
            Label { textKey: "hub_restoring_session"; role: Theme.Heading; alignment: Label.Center; Layout.fillWidth: true }
            Label {
                objectName: "Trouble"
                visible: panel.retrying
                textKey: "hub_restore_retrying"
                alignment: Label.Center
                Layout.fillWidth: true
            }
            Label { textKey: "hub_restoring_hint"; muted: true; alignment: Label.Center; Layout.fillWidth: true }
        }
    }
}
