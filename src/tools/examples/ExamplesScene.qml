import QtQuick
import QtQuick.Layouts
import Orbisk

// The list of example screens. Each row opens a scene that has a way back here.
SceneObject {
    Rectangle { anchors.fill: parent; color: Theme.page }
    SceneSwitch { id: go }

    Page {
        titleKey: "ExamplesTitle"
        maxContentWidth: Theme.formWidth

        ScrollView {
            objectName: "List"
            ColumnLayout {
                width: parent.width
                spacing: Theme.gap
                Card {
                    Layout.fillWidth: true
                    ListRow { objectName: "Dialogue"; textKey: "ExamplesDialogue"; spriteName: "portrait_owl"; onClicked: go.Load("DialogueDemoScene") }
                    ListRow { objectName: "Widgets"; textKey: "ExamplesWidgets"; spriteName: "counter_click"; onClicked: go.Load("WidgetsDemoScene") }
                }
                Card {
                    Layout.fillWidth: true
                    Label { textKey: "ExamplesFramework"; role: Theme.Heading }
                    Repeater {
                        model: [
                            ["AuthLogin", "ExampleAuthLogin"],
                            ["Facebook", "FacebookLogin"],
                            ["Ping", "ExamplePing"],
                            ["Registration", "ExampleRegistration"],
                            ["AddSchool", "ExampleAddSchool"],
                            ["ConfigLoad", "ExampleConfigLoad"],
                            ["ItemsLoad", "ExampleItemsLoad"],
                            ["ProfileLoading", "ExamplePlayerProfileLoading"],
                            ["ContainerByUuid", "ExampleLoadContainerByUUID"],
                            ["SaveRestore", "ExampleSaveRestoreSession"],
                            ["MessageBox", "ExampleMessageBox"]
                        ]
                        ListRow { required property var modelData; objectName: modelData[1]; textKey: "Examples" + modelData[0]; onClicked: go.Load(modelData[1] + "Scene") } // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
