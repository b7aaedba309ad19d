import QtQuick
import QtQuick.Layouts
import Orbisk

// The quest log of the dialogue demo: the quests on one side, the chosen quest's details and counters on the other.
SceneObject {
    id: root

    property alias window: window

    objectName: "QuestLog"
    anchors.fill: parent
    z: Layer.Dialog
    active: false

    QuestLogWindow { id: window }
    ClickCatcher { anchors.fill: parent; onClicked: window.Close() }
    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Card {
        dark: true
        raised: true
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gap, 900)
        height: Math.min(parent.height - 2 * Theme.gap, 560)

        RowLayout {
            Layout.fillWidth: true
            Label { textKey: "DialogueQuestLog"; role: Theme.Title; dark: true }
            IconButton { objectName: "CloseQuestLog"; spriteName: "close"; textKey: "Close"; dark: true; onClicked: window.Close() }
        }
        GridLayout {
            columns: root.width > root.height ? 2 : 1
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            ColumnLayout {
                spacing: Theme.gapSmall
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1

                Repeater {
                    model: window.questTitles

                    CardButton {
                        id: row
                        required property string modelData

                        objectName: "Quest " + modelData
                        dark: true
                        Layout.fillWidth: true
                        implicitHeight: 88
                        onClicked: template.Select()

                        QuestTemplate { id: template; heading: heading; description: description; questTitle: row.modelData }
                        QuestInfoPasser { portraitIcon: portrait }
                        RowLayout {
                            anchors { fill: parent; margins: Theme.gap }
                            spacing: Theme.gap
                            Sprite { id: portrait; size: 56 }
                            ColumnLayout {
                                spacing: 2
                                Label { id: heading; textKey: "QuestName_" + row.modelData; role: Theme.Strong; dark: true }
                                Label { id: description; text: window.DescriptionOf(row.modelData); dark: true; muted: true; maxLines: 2; overflow: LabelBase.Elide } // qmllint disable unqualified
                                Label { textKey: "QuestState_" + window.StateOf(row.modelData); dark: true; role: Theme.Caption } // qmllint disable unqualified
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1

                QuestUiBoss {
                    myQuestLogWindow: window
                    sendTitleTo: title
                    sendDescriptionTo: details
                    counterManagers: [c1.counter, c2.counter, c3.counter]
                }
                Label { id: title; objectName: "QuestTitle"; role: Theme.Heading; dark: true }
                Label { id: details; dark: true }
                Label { textKey: "DialogueNoQuest"; dark: true; muted: true; visible: title.text === "" }
                QuestCounter { id: c1; objectName: "Counter 1" }
                QuestCounter { id: c2; objectName: "Counter 2" }
                QuestCounter { id: c3; objectName: "Counter 3" }
            }
        }
    }
}
