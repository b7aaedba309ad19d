import QtQuick
import QtQuick.Layouts
import Orbisk

// The larger UI pieces to try: the on-screen keyboard, the popup list and a long list that recycles its rows.
SceneObject {
    id: scene

    property string backScene: "ExamplesScene"

    Rectangle { anchors.fill: parent; color: Theme.page }
    SceneSwitch { id: go }
    WidgetsDemo { popupList: grades; longList: pupils }

    Page {
        id: page
        titleKey: "WidgetsDemoTitle"
        maxContentWidth: Theme.formWidth
        objectName: "Page"
        // The keyboard's manager keeps its panel active only while the keyboard can be seen.
        anchors { fill: parent; bottomMargin: keyboard.active ? keyboard.height : 0 }

        IconButton { objectName: "Back"; spriteName: "back"; textKey: "ExamplesBack"; onClicked: go.Load(scene.backScene) }
        Card {
            Label { textKey: "WidgetsDemoTyping"; role: Theme.Heading }
            Input { id: name; objectName: "Name"; captionKey: "WidgetsDemoName"; onSubmitted: keyboard.keyboard.HidePanel() }
            PrimaryButton {
                objectName: "ShowKeyboard"; textKey: "WidgetsDemoKeyboard"; spriteName: "keyboard"
                onClicked: { keyboard.input.text = name.text; keyboard.keyboard.ShowPanel() }
            }
        }
        Card {
            Label { textKey: "WidgetsDemoGrades"; role: Theme.Heading }
            DropDown { objectName: "Grades"; UIPopupListScrollable { id: grades; textLabel: chosen } }
            Label { id: chosen; objectName: "ChosenGrade"; muted: true }
        }
        Card {
            Label { textKey: "WidgetsDemoPupils"; role: Theme.Heading }
            ScrollView {
                objectName: "Pupils"
                Layout.fillWidth: true
                implicitHeight: 320
                Item {
                    width: parent.width
                    InfiniteListPopulator {
                        id: pupils
                        enableLog: false
                        itemPrefab: SceneObject {
                            width: 400; height: 40
                            InfiniteItemBehavior {}
                            Label { anchors { fill: parent; leftMargin: Theme.gap } verticalAlignment: Text.AlignVCenter }
                        }
                        sectionPrefab: SceneObject {
                            width: 400; height: 40
                            InfiniteSectionBehavior { label: title }
                            Label { id: title; role: Theme.Strong; anchors { fill: parent; leftMargin: Theme.gapSmall } verticalAlignment: Text.AlignVCenter }
                        }
                    }
                }
            }
        }
        // The cards start under the title; what is left of the page stays below them.
        Item { Layout.fillHeight: true }
    }
    OnScreenKeyboardPanel { id: keyboard }
    Connections {
        target: keyboard.input
        function onSubmitted() { name.text = keyboard.input.text; keyboard.keyboard.HidePanel() }
    }
}
