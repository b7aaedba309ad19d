import QtQuick
import QtQuick.Layouts
import Orbisk

// One entry of the catalogue: what it is, what it gives, and how to start it.
HubPanel {

    DescriptionGameInfoPanelUI {
        id: panel
        version_label: version; m_gameIconTexture: icon; m_gameIconDefaultObj: placeholder
        m_gameNameLabel: name; m_gameDescriptionLabel: description
        m_install_button_obj: install; m_install_button_label: install.label; m_quests_button_obj: quests
        m_installed_label_obj: installed; m_reward_panel_obj: rewards; m_scroll: scroll; m_reward_table: rewardTable
        reward_item_obj: itemReward; infinity_exp_obj: totalExperience; infinity_exp_Label: totalExperience.label
        m_dmd_obj: money; m_dmd_sprite: money.icon; m_dmd_Label: money.label
        exp_template: ExperienceReward {}
    }

    component ExperienceReward: RewardPill {
        id: badge
        spriteName: "000_default"
        RewardExpIconItem { exp_count_Label: badge.label; subject_icon_Sprite: badge.icon }
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ScrollView {
        id: scroll
        objectName: "Scroll"
        anchors { fill: parent; margins: Theme.gap }

        ColumnLayout {
            width: Math.min(parent.width, Theme.pageWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                GridLayout {
                    Layout.fillWidth: true
                    columns: Viewport.portrait ? 1 : 2
                    columnSpacing: Theme.gapLarge
                    rowSpacing: Theme.gap

                    Item {
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
                        implicitWidth: 200; implicitHeight: 200
                        Box { id: placeholder; anchors.fill: parent; radius: Theme.radius; color: Theme.page
                            Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 128 } }
                        Texture { id: icon; objectName: "Icon"; anchors.fill: parent; fit: Texture.Cover; radius: Theme.radius }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gapSmall

                        Label { id: name; objectName: "Name"; role: Theme.Title; maxLines: 2 }
                        Label { id: version; objectName: "Version"; role: Theme.Caption; muted: true; overflow: Label.Elide }
                        Flow {
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.gapSmall
                            spacing: Theme.gap
                            PrimaryButton { id: install; objectName: "Install"; spriteName: "play"; onClicked: panel.DoInstallButtonPressed() }
                            Badge { id: installed; objectName: "Installed"; tone: Theme.Success; spriteName: "check"; textKey: "game_detail_installed"; active: false }
                            SecondaryButton { id: quests; objectName: "Quests"; textKey: "game_detail_quests"; spriteName: "success"; onClicked: panel.DoFilterAllTasksByGame() }
                        }
                    }
                }
            }
            Card {
                id: rewards
                objectName: "Rewards"
                Layout.fillWidth: true
                Label { textKey: "game_detail_rewards"; role: Theme.Heading }
                Grid {
                    id: rewardTable
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    RewardPill { id: totalExperience; objectName: "Experience"; spriteName: "star"; icon.color: Theme.star; active: false }
                    RewardPill { id: money; objectName: "Money"; spriteName: "crystal"; active: false }
                    RewardPill { id: itemReward; objectName: "Item"; spriteName: "art_hub_shop"; textKey: "game_detail_item_reward"; active: false }
                }
            }
            Card {
                Layout.fillWidth: true
                Label { textKey: "game_detail_about"; role: Theme.Heading }
                Label { id: description; objectName: "Description" }
            }
        }
    }
}
