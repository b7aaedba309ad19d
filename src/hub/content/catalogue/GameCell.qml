import QtQuick
import QtQuick.Layouts
import Orbisk

// One entry of the catalogue: its icon, name, and the pupil's experience and money in it. The page scales it evenly
// to its share of the view's width, so this is its size before scaling.
CardButton {
    id: cell

    implicitWidth: 450
    implicitHeight: 132
    transformOrigin: Item.TopLeft
    onClicked: item.DoGameClickPressed()

    GameItemBase {
        id: item
        obj_sprite: cell
        m_gameIconTexture: icon; m_gameIconDefaultSprite: placeholder; m_gameNameLabel: name
        m_game_exp_Label: experience.label; m_exp_icon_sprite: experience
        m_game_money_Label: money.label; m_money_badge: money; m_money_icon_sprite: money.icon
    }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Item {
            implicitWidth: 100; implicitHeight: 100
            // Until the entry's own picture is there: a card in the look of the pictures themselves.
            Box {
                id: placeholder
                objectName: "Placeholder"
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.primary

                Rectangle {
                    anchors.fill: parent
                    radius: placeholder.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.faded(Theme.white, 0.3) }
                        GradientStop { position: 1; color: Theme.faded(Theme.white, 0) }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 0.82 * parent.width; height: width; radius: width / 2
                    color: Theme.faded(Theme.white, 0.16)
                }
                Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 60 }
            }
            Texture { id: icon; objectName: "Icon"; anchors.fill: parent; fit: Texture.Cover; radius: Theme.radiusSmall }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 2 }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                RewardPill { id: experience; objectName: "Experience"; spriteName: "star"; icon.color: Theme.star }
                RewardPill { id: money; objectName: "Money"; spriteName: "crystal" }
            }
        }
    }
}
