import QtQuick
import QtQuick.Layouts
import Orbisk

// The choice of a language. It belongs inside the options panel, which its toggles register with.
GameDialog {
    id: root

    property alias manager: manager
    // Toggle groups span the scene, so each list in it needs its own.
    property int toggleGroup: 900

    objectName: "LanguageList"
    titleKey: "OptionsLanguage"
    maxWidth: Theme.formWidth - Theme.gapHuge
    cancelButton: close
    buttons: SecondaryButton { id: close; objectName: "Close"; textKey: "Close"; onClicked: manager.HidePanel() }

    GenericPanelManagerWithTweens { id: manager; startsShown: false }
    Table {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Repeater {
            // Each in its own tongue, for those who cannot read the current one.
            model: [{ code: "uk", name: "Українська" }, { code: "en", name: "English" }, { code: "ru", name: "Русский" }]

            ToggleBase {
                id: row

                required property var modelData
                readonly property Look look: Theme.look(dark) // qmllint disable type

                objectName: modelData.code
                implicitHeight: Theme.rowHeight - Theme.gapSmall
                group: root.toggleGroup // qmllint disable unqualified
                normalColor: value ? look.selection : look.control
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.name
                Accessible.checked: value
                Accessible.onPressAction: Click()
                onClicked: manager.HidePanel() // qmllint disable unqualified

                UIToggleLanguageSetter { languageCode: row.modelData.code }
                ButtonFace { button: row }
                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap

                    Sprite { implicitWidth: 48; implicitHeight: 36; radius: 6; spriteName: "language_flag_" + row.modelData.code }
                    Label { text: row.modelData.name; role: Theme.Strong }
                    Icon { active: row.value; spriteName: "check"; color: row.look.accent }
                }
            }
        }
    }
}
