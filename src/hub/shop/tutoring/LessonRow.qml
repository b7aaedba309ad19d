import QtQuick
import QtQuick.Layouts
import Orbisk

// One lesson: its picture, name, description, author, language, whether the pupil has seen it, its subject and the
// experience that it gives. A press offers to start it in the tutoring application.
SceneObject {
    id: row

    property alias content: item
    implicitHeight: 156

    ZentorContentItemBase {
        id: item
        lessonNameLabel: name; lessonDescriptionLabel: description; lessonAuthorLabel: author
        lessonStatusLabel: status; lessonDisciplineLabel: subject; lessonDisciplineSprite: subjectIcon
        lessonExpCountLabel: experience; languageSprite: language; previewTexture: picture; previewDummyObj: placeholder
    }

    CardButton {
        objectName: "Open"
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        label: name
        onClicked: item.DoSelectLesson()

        RowLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 112; implicitHeight: 112
                Box { id: placeholder; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.page
                    Sprite { anchors.centerIn: parent; spriteName: "art_lesson"; size: 64 } }
                Texture { id: picture; objectName: "Picture"; anchors.fill: parent; fit: Texture.Cover; radius: Theme.radiusSmall }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gapSmall / 2

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                    Sprite { id: language; objectName: "Language"; spriteName: "uk_round"; size: 24 }
                }
                Label { id: description; objectName: "Description"; muted: true; maxLines: 1; overflow: Label.Elide }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Icon { spriteName: "user"; size: 20 }
                    Label { id: author; objectName: "Author"; muted: true; maxLines: 1; overflow: Label.Elide; Layout.fillWidth: false; Layout.maximumWidth: 200 }
                    // Seen in the theme's green, not yet seen in its muted ink: both readable on the card.
                    Label {
                        id: status; objectName: "Status"; role: Theme.Caption; maxLines: 1; overflow: Label.Elide
                        property int viewStatus: -1
                        color: viewStatus === 100 ? Theme.success : Theme.look(dark).muted
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Sprite { id: subjectIcon; objectName: "SubjectIcon"; spriteName: "star"; size: 24 }
                    Label { id: subject; objectName: "Subject"; muted: true; maxLines: 1; overflow: Label.Elide }
                    Label { id: experience; objectName: "Experience"; role: Theme.Strong; Layout.fillWidth: false }
                }
            }
        }
    }
}
