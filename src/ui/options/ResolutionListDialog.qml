import QtQuick
import QtQuick.Layouts
import Orbisk

// The choice of a resolution, whose setter fills the table.
GameDialog {
    property alias manager: manager

    objectName: "ResolutionList"
    titleKey: "OptionsResolution"
    maxWidth: Theme.formWidth - Theme.gapHuge
    cancelButton: close
    buttons: SecondaryButton { id: close; objectName: "Close"; textKey: "Close"; ResolutionListClickable {} }

    ResolutionScrollListEscapePanelManager { id: manager; startsShown: false }
    Table { Layout.fillWidth: true }
}
