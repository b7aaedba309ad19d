import QtQuick
import QtQuick.Layouts
import Orbisk

// The hub's options: a light page below the top bar. Write its manager inside it, and give that `applyClickable`.
GamePanel {
    id: root

    property alias applyClickable: applyClick
    property alias graphics: form.graphics

    objectName: "OptionsPage"
    dark: false

    Page {
        anchors.topMargin: Theme.topBarHeight
        padding: Theme.gapSmall

        ScrollView {
            Card {
                width: parent.width

                OptionsForm { id: form; languageList: languages.manager; resolutionList: resolutions.manager }
                PrimaryButton {
                    objectName: "Apply"
                    textKey: "Apply"
                    spriteName: "check"
                    Layout.alignment: Qt.AlignRight

                    GenericClickable { id: applyClick }
                }
            }
        }
    }
    LanguageListDialog { id: languages; dark: false }
    ResolutionListDialog { id: resolutions; dark: false }
}
