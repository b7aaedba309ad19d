import QtQuick
import QtQuick.Layouts
import Orbisk

// One entry of the catalogue: its icon, name, and the pupil's experience and money in it. The page draws it evenly
// larger or smaller at its share of the view's width: every size inside is its natural one times `factor`. Sizes
// rather than a transform keep its text and rounded shapes in the renderer's shared batches.
CardButton {
    id: cell

    readonly property real naturalWidth: 450
    readonly property real naturalHeight: 132

    implicitWidth: naturalWidth * factor
    implicitHeight: naturalHeight * factor
    radius: Theme.radius * factor
    onClicked: item.DoGameClickPressed()

    GameItemBase {
        id: item
        obj_sprite: cell
        m_gameIconTexture: icon; m_gameIconDefaultSprite: placeholder; m_gameNameLabel: name
        m_game_exp_Label: experience.label; m_exp_icon_sprite: experience
        m_game_money_Label: money.label; m_money_badge: money; m_money_icon_sprite: money.icon
    }

    RowLayout {
        anchors { fill: parent; margins: Theme.gap * cell.factor }
        spacing: Theme.gap * cell.factor

        Item {
            implicitWidth: 100 * cell.factor; implicitHeight: 100 * cell.factor
            // Until the entry's own picture is there: a card in the look of the pictures themselves.
            Box {
                id: placeholder
                objectName: "Placeholder"
                anchors.fill: parent
                radius: Theme.radiusSmall * cell.factor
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
                Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 60 * cell.factor }
            }
            Texture {
                id: icon
                objectName: "Icon"
                anchors.fill: parent
                fit: Texture.Cover
                radius: Theme.radiusSmall * cell.factor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall * cell.factor

            Label {
                id: name
                objectName: "Name"
                role: Theme.Strong
                fontSize: Math.round(Theme.fontSizes[Theme.Strong] * cell.factor)
                maxLines: 2
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gapSmall * cell.factor
                RewardPill {
                    id: experience
                    objectName: "Experience"
                    factor: cell.factor
                    spriteName: "star"
                    icon.color: Theme.star
                }
                RewardPill { id: money; objectName: "Money"; factor: cell.factor; spriteName: "crystal" }
            }
        }
    }
}
