import QtQuick
import QtQuick.Layouts
import Orbisk

// One good: its picture, name and description, and its price, or that the pupil has it already.
CardButton {
    id: row

    implicitHeight: 148

    GoodClickable {
        id: good
        itemNameLabel: name; descriptionLabel: description; priceLabel: price; ownedLabel: owned
        commissionLabel: commission; itemTexture: picture; buyButton: row
        hollentSprite: hollent; dMDSprite: crystal; sCHSprite: coin
        sufficientFundsColor: Theme.ink; insufficientFundsColor: Theme.danger
    }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item {
            implicitWidth: 112; implicitHeight: 112
            // Shown until the picture comes, as the avatar items' and the lessons' placeholders are: under the
            // picture it would be drawn for nothing in every frame.
            Box { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.page; active: !picture.hasImage
                Icon { anchors.centerIn: parent; spriteName: "art_shop_gift"; size: 64 } }
            Texture { id: picture; objectName: "Picture"; anchors.fill: parent; fit: Texture.Cover; radius: Theme.radiusSmall }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall / 2

            Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
            Label { id: description; objectName: "Description"; muted: true; maxLines: 2; overflow: Label.Elide }
            RowLayout {
                spacing: Theme.gapSmall
                Icon { id: hollent; spriteName: "shop_hollent"; size: 24; color: Theme.primary; active: false }
                Sprite { id: coin; spriteName: "stone_128"; size: 28; active: false }
                Sprite { id: crystal; spriteName: "crystal"; size: 28; active: false }
                Label { id: price; objectName: "Price"; role: Theme.Heading }
                Label { id: owned; objectName: "Owned"; role: Theme.Strong; color: Theme.success; textKey: "shop_owned"; active: false }
                Label { id: commission; objectName: "Commission"; muted: true; active: false }
            }
        }
    }
}
