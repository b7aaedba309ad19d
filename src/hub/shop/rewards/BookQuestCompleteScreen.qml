import QtQuick
import QtQuick.Layouts
import Orbisk

// The stars of a finished book quest, with the way on and a try again.
HubDialog {
    depth: Layer.Alert
    spriteName: "star"
    tone: Theme.Star
    titleKey: "book_quest_complete_title"
    defaultButton: onward
    cancelButton: again
    buttons: [
        SecondaryButton { id: again; objectName: "No"; textKey: "book_quest_again"; onClicked: quest.DoButtonNoPressed() },
        PrimaryButton { id: onward; objectName: "Yes"; textKey: "book_quest_onward"; onClicked: quest.DoButtonYesPressed() }
    ]
    BookQuestCompletePanelUI { id: quest; m_reward_count_label: stars }
    Label { id: stars; objectName: "Stars"; role: Theme.Title; alignment: Label.Center; color: Theme.star }
}
