import QtQuick
import QtQuick.Layouts
import Orbisk

// One avatar item: picture, name, whether it is the pupil's, and the experience that unlocks it, or Get.
SceneObject {
    id: row

    ItemViewItemBase {
        id: item
        itemNameLabel: name; itemDescriptionLabel: description; itemStatusLabel: status
        itemDisciplineLabel: subject; itemDisciplineSprite: subjectIcon; itemExpCountLabel: experience
        itemExpMainObject: needs; itemGetButton: get; itemTexture: picture; previewDummyObj: placeholder
        // Green and grey as the owned and the wanted, dark enough to read on the card.
        ownedColor: Theme.success; notOwnedColor: Theme.muted
    }

    Card {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        padding: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                implicitWidth: 112; implicitHeight: 112
                Box { id: placeholder; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.page
                    Sprite { anchors.centerIn: parent; spriteName: "art_shop_items"; size: 64 } }
                Texture { id: picture; objectName: "Picture"; anchors.fill: parent; fit: Texture.Cover; radius: Theme.radiusSmall }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall / 2

                Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                // Two lines: beside a Get button on a half page one line cuts even a short description.
                Label { id: description; objectName: "Description"; muted: true; maxLines: 2 }
                Label { id: status; objectName: "Status"; role: Theme.Caption }
                SceneObject {
                    id: needs
                    objectName: "Needs"
                    Layout.fillWidth: true
                    implicitHeight: needsRow.implicitHeight
                    RowLayout {
                        id: needsRow
                        width: parent.width
                        spacing: Theme.gapSmall
                        Sprite { id: subjectIcon; spriteName: "star"; size: 28 }
                        Label { id: experience; objectName: "Experience"; role: Theme.Strong; Layout.fillWidth: false }
                        Label { id: subject; objectName: "Subject"; muted: true; maxLines: 1; overflow: Label.Elide }
                    }
                }
            }
            PrimaryButton { id: get; objectName: "Get"; textKey: "item_get"; spriteName: "check"; active: false; onClicked: item.DoGetItem() }
        }
    }
}
