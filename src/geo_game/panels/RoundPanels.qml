import QtQuick
import QtQuick.Layouts
import Orbisk

// The panels of a running round: the exit, the random country, the countdown, the header and the result of a quiz,
// and the two side panels of training.
Panel {
    id: root
    /// The name of the stand-in of the query that the exit asks.
    property string queryScreen

    objectName: "RoundPanels"
    anchors.fill: parent
    depth: Layer.Bar

    GamePanel {
        objectName: "EndGameButtonPanel"
        EndGameButtonPanel { startsShown: false; genericQueryEscapeScreenName: root.queryScreen }
        IconButton {
            objectName: "Exit"; spriteName: "close"; textKey: "geo_exit"
            anchors { top: parent.top; left: parent.left; margins: Theme.gap }
            implicitHeight: Theme.controlHeight
            GenericClickable {}
        }
    }

    GamePanel {
        objectName: "RandomButtonPanel"
        RandomButtonPanel { startsShown: false; minCountryZoom: 8; animationTimeSeconds: 2 }
        PrimaryButton {
            objectName: "Random"; spriteName: "geo_random"; textKey: "geo_random_country"
            // Centred by position, not by an anchor that trades places with the left one as the screen turns.
            x: Viewport.portrait ? (parent.width - width) / 2 : Theme.gapHuge
            anchors { bottom: parent.bottom; bottomMargin: Theme.gapHuge }
            GenericClickable {}
        }
    }

    GamePanel {
        objectName: "CounterPanel"
        CounterPanel { startsShown: false; counterLabel: number }
        Label {
            id: number
            objectName: "Number"
            anchors.centerIn: parent
            role: Theme.Display; fontSize: 120; overflow: Label.ResizeFreely
            color: Theme.star
        }
    }

    GamePanel {
        objectName: "GameScorePanel"
        GameScorePanel {
            startsShown: false
            correctAnswersCountLabel: correct; answersCountLabel: answered; timer: clock
            correctIndicators: [rightMark]; incorrectIndicators: [wrongMark]
        }
        Card {
            objectName: "Header"
            hitArea: true
            // Clear of the help and pause buttons on the right, and as far from the exit on the left.
            width: Math.min(parent.width - 2 * (2 * Theme.controlHeight + Theme.gapSmall + 2 * Theme.gap), 560)
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            padding: Theme.gap
            spacing: Theme.gapSmall

            GameScoreCountryInfo {
                countryLabel: question; flagModeSprite: questionFlag; mainInfo: questionGroup; additionalInfo: answerGroup
                infoCountryLabel: answerName; infoCapitalLabel: answerCapital; infoFlagSprite: answerFlag
            }
            RowLayout {
                spacing: Theme.gap
                SceneObject {
                    id: questionGroup
                    objectName: "Asked"
                    // As high as the answer that takes its place, so that the card keeps its size.
                    implicitHeight: answerGroup.implicitHeight; Layout.fillWidth: true
                    Label { id: question; objectName: "Question"; anchors.fill: parent; role: Theme.Title; alignment: Label.Center; overflow: Label.ShrinkContent; maxLines: 2 }
                    Texture { id: questionFlag; anchors.centerIn: parent; width: 84; height: 63; fit: Texture.Contain; radius: 6; active: false }
                }
                SceneObject {
                    id: answerGroup
                    active: false
                    // Room for a name of two lines with the capital under it.
                    implicitHeight: Math.max(64, answerText.implicitHeight); Layout.fillWidth: true
                    RowLayout {
                        anchors.fill: parent
                        spacing: Theme.gap
                        Texture { id: answerFlag; implicitWidth: 72; implicitHeight: 54; fit: Texture.Contain; radius: 6 }
                        ColumnLayout {
                            id: answerText
                            spacing: 0; Layout.fillWidth: true
                            Label { id: answerName; objectName: "AnswerName"; role: Theme.Heading; overflow: Label.ShrinkContent; maxLines: 2; Layout.fillWidth: true }
                            Label { id: answerCapital; objectName: "AnswerCapital"; role: Theme.Caption; overflow: Label.Elide; Layout.fillWidth: true }
                        }
                    }
                }
                SceneObject {
                    implicitWidth: 40; implicitHeight: 40
                    SceneObject { id: rightMark; anchors.fill: parent; active: false; Sprite { anchors.centerIn: parent; spriteName: "success"; size: 40; color: Theme.look(true).accent } }
                    SceneObject { id: wrongMark; anchors.fill: parent; active: false; Sprite { anchors.centerIn: parent; spriteName: "error"; size: 40; color: Theme.look(true).error } }
                }
            }
            ProgressBar { id: clock; objectName: "Clock"; value: 1 }
            RowLayout {
                spacing: Theme.gapSmall
                Icon { spriteName: "check"; color: Theme.look(true).accent }
                Label { id: correct; objectName: "Correct"; role: Theme.Strong; text: "0"; overflow: Label.ResizeFreely }
                Item { Layout.fillWidth: true }
                Label { id: answered; objectName: "Answered"; role: Theme.Strong; text: "0/0"; overflow: Label.ResizeFreely }
            }
        }
    }

    GameDialog {
        objectName: "EndGamePanel"
        titleKey: "geo_result"
        maxWidth: Theme.formWidth
        defaultButton: done
        EndGamePanel {
            startsShown: false
            taskCompleteLabel: complete; taskIncompleteLabel: incomplete
            taskCount: tasks; correctCount: rights; progressCount: percent
            starFill: starFill; endGameButton: doneClick
        }
        Sprite {
            spriteName: "star"; size: 120; color: Theme.look(true).line
            Layout.alignment: Qt.AlignHCenter
            Sprite { id: starFill; anchors.fill: parent; spriteName: "star"; color: Theme.star; fill: Graphic.Radial; fillAmount: 0 }
        }
        Label { id: percent; role: Theme.Display; alignment: Label.Center; Layout.fillWidth: true }
        Label { id: complete; objectName: "Complete"; textKey: "geo_task_complete"; role: Theme.Heading; alignment: Label.Center; Layout.fillWidth: true }
        Label { id: incomplete; textKey: "geo_task_incomplete"; role: Theme.Heading; alignment: Label.Center; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.gapLarge
            Layout.alignment: Qt.AlignHCenter
            Label { textKey: "geo_questions"; muted: true; overflow: Label.ResizeFreely }
            Label { id: tasks; role: Theme.Strong; overflow: Label.ResizeFreely }
            Label { textKey: "geo_right"; muted: true; overflow: Label.ResizeFreely }
            Label { id: rights; role: Theme.Strong; overflow: Label.ResizeFreely }
        }
        buttons: [PrimaryButton { id: done; objectName: "Done"; textKey: "Next"; GenericClickable { id: doneClick } }]
    }

    GamePanel {
        objectName: "TrainingSelectedContinentInfoPanel"
        TrainingSelectedContinentInfoPanel { startsShown: false; continentLabel: continentName; countryCountField: explored }
        Card {
            hitArea: true
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gapHuge }
            padding: Theme.gap
            RowLayout {
                spacing: Theme.gap
                Emblem { spriteName: "geo_world"; size: 48 }
                ColumnLayout {
                    spacing: 0
                    Label { id: continentName; role: Theme.Heading; overflow: Label.ResizeFreely }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Label { textKey: "geo_explored"; muted: true; overflow: Label.ResizeFreely }
                        Label { id: explored; role: Theme.Strong; overflow: Label.ResizeFreely }
                    }
                }
            }
        }
    }

    GamePanel {
        objectName: "TrainingSelectedCountryInfoPanel"
        TrainingSelectedCountryInfoPanel { startsShown: false; continentLabel: countryName; infoButton: infoClick; closeButton: closeClick }
        Card {
            hitArea: true
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gapHuge }
            padding: Theme.gap
            RowLayout {
                spacing: Theme.gap
                Label { id: countryName; role: Theme.Heading; overflow: Label.ResizeFreely }
                IconButton { objectName: "Info"; spriteName: "info"; textKey: "geo_more_facts"; GenericClickable { id: infoClick } }
                IconButton { objectName: "Close"; spriteName: "close"; textKey: "Close"; flat: true; GenericClickable { id: closeClick } }
            }
        }
    }
}
