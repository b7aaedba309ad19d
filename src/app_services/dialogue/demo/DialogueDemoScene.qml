import QtQuick
import QtQuick.Layouts
import Orbisk

// A dialogue scene to try the dialogue runner with: the owl's quest with five replies on the wheel, the squirrel's
// clicking game, voiced lines, and the quest log with counters that follow the dialogue variables.
SceneObject {
    id: scene

    // Where the examples list is, to go back to.
    property string backScene: "ExamplesScene"
    readonly property bool portrait: width < height

    Rectangle {
        anchors.fill: parent
        gradient: Gradient { GradientStop { position: 0; color: Theme.skyTop } GradientStop { position: 1; color: Theme.skyBottom } }
    }

    SceneObject {
        id: managerObject
        objectName: "DialogueManager"
        DialogueManager { id: manager; masterDatabase: "dialogue_demo_flow"; textsDatabase: "dialogue_demo"; dialogueUI: ui }
        AutoVocalizer { id: vocalizer }
        DlgManMessageWatcher {}
        ClickCount { variable: "Clicks"; min: 0; max: 99 }
        ClickCount { id: acorns; variable: "Acorns"; min: 0; max: 3; listensToSpace: false }
        QuestLogBasics { questLogWindow: questLog.window; questToCompleteName: "Acorns" }
    }
    DlgUiConfig { id: config; showOptionsGearButton: false }
    SceneSwitch { id: sceneSwitch }

    Widget {
        id: top
        dark: true
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: bar.implicitHeight

        Flow {
            id: bar
            width: parent.width
            spacing: Theme.gapSmall

            IconButton { objectName: "Back"; spriteName: "back"; textKey: "ExamplesBack"; onClicked: sceneSwitch.Load(scene.backScene) }
            Label { role: Theme.Title; dark: true; textKey: "DialogueDemoTitle"; overflow: LabelBase.ResizeFreely; height: Theme.controlHeight; verticalAlignment: Text.AlignVCenter }
            PrimaryButton { objectName: "TalkOwl"; textKey: "DialogueTalkOwl"; spriteName: "portrait_owl"; onClicked: manager.StartConversation("Test The One Step Quest") }
            PrimaryButton { objectName: "TalkSquirrel"; textKey: "DialogueTalkSquirrel"; spriteName: "portrait_squirrel"; onClicked: manager.StartConversation("Lets Click!") }
            Button { objectName: "FoundAcorn"; textKey: "DialogueFoundAcorn"; spriteName: "counter_acorn"; onClicked: acorns.Count() }
            Button { objectName: "OpenQuestLog"; textKey: "DialogueQuestLog"; spriteName: "dlg_quest_log"; onClicked: questLog.window.Open() }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: top.bottom; topMargin: Theme.gapLarge }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.formWidth)
        alignment: LabelBase.Center
        dark: true
        muted: true
        textKey: "DialogueHint"
        visible: !manager.conversationActive
    }

    // The dialogue screen: the lines and the wheel of replies. It hides when no conversation runs.
    SceneObject {
        id: dialogueScreen
        objectName: "DialogueScreen"
        anchors.fill: parent
        DualSubtitleDialogueUI {
            id: ui
            npcLine: npcLine; npcText: npcText; npcName: npcName
            playerLine: playerLine; playerText: playerText
            responseMenu: wheel; reminderLine: npcLine; reminderText: npcText
            continueButton: continueButton
            responseButtons: [r0.response, r1.response, r2.response, r3.response, r4.response]
        }
        WheelRepositioner {
            id: repositioner
            buttonList: [r0.manager, r1.manager, r2.manager, r3.manager, r4.manager]
            virtualTopCentral: sTc.manager; virtualBottomLeft: sBl.manager; virtualCentralLeft: sCl.manager
            virtualTopLeft: sTl.manager; virtualBottomRight: sBr.manager; virtualCentralRight: sCr.manager
            virtualTopRight: sTr.manager
            exitDlgBtnObj: stop
            topAuxiliaryButtonsHolder: aux
            useTwoPhaseDialogue: false
            ignoreButtonColourCodes: false
            labelColour: Theme.look(true).ink
        }

        SceneObject {
            id: aux
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: stop.width; height: stop.height
            IconButton { id: stop; objectName: "StopTalk"; spriteName: "dlg_exit"; textKey: "DialogueStop"; dark: true; onClicked: repositioner.StopDialogueButtonPressed() }
        }
        // Tells whether the owl is talking or waits for a reply.
        SceneObject {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
            width: Theme.touchTarget; height: Theme.touchTarget
            ContinueButtonIconifier { watchTarget: continueButton; changingSprite: mode }
            Icon { id: mode; objectName: "DialogueMode"; anchors.centerIn: parent; size: Theme.icon; color: Theme.look(true).muted }
        }

        Card {
            id: npcLine
            objectName: "NpcLine"
            dark: true
            width: Math.min(parent.width - 2 * Theme.gap, 760)
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: scene.portrait ? 260 : 150 }
            RowLayout {
                spacing: Theme.gap
                Sprite { spriteName: manager.conversant === "Squirrel" ? "portrait_squirrel" : "portrait_owl"; size: 72 }
                ColumnLayout {
                    spacing: Theme.gapSmall
                    Label { id: npcName; role: Theme.Strong; dark: true }
                    Label { id: npcText; objectName: "NpcText"; dark: true; role: Theme.Heading }
                }
            }
        }
        Card {
            id: playerLine
            objectName: "PlayerLine"
            dark: true
            width: Math.min(parent.width - 2 * Theme.gap, 560)
            anchors { right: npcLine.right; top: npcLine.bottom; topMargin: Theme.gap }
            Label { textKey: "DialogueSpeaker_Player"; role: Theme.Strong; dark: true }
            Label { id: playerText; objectName: "PlayerText"; dark: true }
        }
        SceneObject {
            id: continueButton
            objectName: "ContinueButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: scene.portrait ? 200 : 80 }
            width: next.width; height: next.height
            PrimaryButton {
                id: next
                objectName: "NextLine"
                textKey: "DialogueContinue"
                spriteName: "dlg_but_continue"
                onClicked: manager.Continue()
            }
        }

        // The wheel: five replies, moved onto the seven places that the hidden samples mark.
        SceneObject {
            id: wheel
            objectName: "Wheel"
            readonly property real spread: Math.min(scene.width * 0.5 - 130, 300)
            readonly property real lift: scene.portrait ? 120 : 70
            width: 0; height: 0
            x: scene.width / 2
            y: scene.height - (scene.portrait ? 330 : 200)

            component Sample: ReplyButton { active: false; x: -width / 2 + dx; y: -height / 2 + dy; property real dx; property real dy }
            Sample { id: sTc; dy: -2 * wheel.lift }
            Sample { id: sTl; dx: -wheel.spread; dy: -wheel.lift }
            Sample { id: sBl; dx: -wheel.spread; dy: 0 }
            Sample { id: sCl; dx: -wheel.spread; dy: -wheel.lift / 2 }
            Sample { id: sTr; dx: wheel.spread; dy: -wheel.lift }
            Sample { id: sBr; dx: wheel.spread; dy: 0 }
            Sample { id: sCr; dx: wheel.spread; dy: -wheel.lift / 2 }

            ReplyButton { id: r0; objectName: "Reply 0"; active: false; x: -width / 2 }
            ReplyButton { id: r1; objectName: "Reply 1"; active: false; x: -width / 2 }
            ReplyButton { id: r2; objectName: "Reply 2"; active: false; x: -width / 2 }
            ReplyButton { id: r3; objectName: "Reply 3"; active: false; x: -width / 2 }
            ReplyButton { id: r4; objectName: "Reply 4"; active: false; x: -width / 2 }
        }
    }

    QuestLog { id: questLog }
}
