import QtQuick
import QtQuick.Layouts
import Orbisk

HubPanel {

    ProfilePanelUI {
        id: panel
        islandButton: island; report_card_button_obj: reportCard; shop_items_button_obj: shop
        m_scroll_view: entries; m_base_widget: body
        m_user_name_label: userName; m_group_name_label: groupName; m_server_name_label: schoolName
        m_total_experience_label: experience.label; m_money_label: money.label; m_money_sprite: money.sprite
        m_user_avatar_texture: avatar
    }
    SlideTween { group: 3; target: body; from: "-160,0"; duration: Theme.slow / 1000 }

    component Entry: MenuRow {
        implicitHeight: Viewport.portrait ? Theme.rowHeight : Theme.touchTarget
        icon.size: Viewport.portrait ? Theme.iconLarge : Theme.gapHuge
        icon.color: spriteName.startsWith("art_") ? Theme.white : Theme.muted
    }

    Modal {
        objectName: "Outside"
        anchors.fill: parent
        onClicked: panel.DoMissClickPressed()
        onEscaped: panel.DoMissClickPressed()

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Box {
            id: body
            objectName: "Body"
            width: 360
            height: parent.height
            color: Theme.card
            hitArea: true

            Box {
                id: header
                width: parent.width
                height: identity.implicitHeight + 2 * Theme.gap
                color: Theme.topBar
                dark: true

                ColumnLayout {
                    id: identity
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    RowLayout {
                        spacing: Theme.gap

                        Box {
                            implicitWidth: Viewport.portrait ? 112 : 80
                            implicitHeight: implicitWidth
                            radius: width / 2
                            color: Theme.game.selection

                            Icon { anchors.centerIn: parent; active: !avatar.hasImage; spriteName: "user"; size: Theme.iconLarge }
                            Texture { id: avatar; objectName: "Avatar"; anchors.fill: parent; fit: Texture.Cover; radius: width / 2 }
                        }
                        ColumnLayout {
                            spacing: 0

                            Label { id: userName; objectName: "UserName"; role: Theme.Heading; maxLines: 2 }
                            Label { id: groupName; objectName: "GroupName"; muted: true; overflow: Label.Elide }
                            Label { id: schoolName; objectName: "SchoolName"; role: Theme.Caption; muted: true; maxLines: 2 }
                        }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall

                        AmountPill { id: experience; objectName: "Experience"; sprite.spriteName: "star"; sprite.color: Theme.star }
                        AmountPill { id: money; objectName: "Money" }
                        Item { Layout.fillWidth: true }
                        IconButton {
                            objectName: "WebProfile"; textKey: "hub_web_profile"; spriteName: "hub_link"
                            onClicked: panel.OnProfileButtonClicked()
                        }
                    }
                }
            }
            ScrollView {
                id: entries
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
                padding: Theme.gapSmall

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    Entry { objectName: "Games"; textKey: "profile_games"; spriteName: "art_hub_games"; onClicked: panel.DoGamesPressed() }
                    Entry { objectName: "Books"; textKey: "profile_books"; spriteName: "art_books"; onClicked: panel.DoSchoolBooksPressed() }
                    Entry { id: reportCard; objectName: "ReportCard"; textKey: "profile_report_card"; spriteName: "art_hub_report_card"; onClicked: panel.DoReportCardPressed() }
                    Entry { objectName: "Tasks"; textKey: "profile_tasks"; spriteName: "art_hub_tasks"; onClicked: panel.DoCharacterPressed() }
                    Entry { id: shop; objectName: "Shop"; textKey: "profile_shop_items"; spriteName: "art_hub_shop"; onClicked: panel.DoShopItemsPressed() }
                    Entry { objectName: "Tutor"; textKey: "hub_tutor"; spriteName: "art_hub_tutor"; onClicked: panel.DoZentorPressed() }
                    Entry { id: island; objectName: "Island"; textKey: "hub_island"; spriteName: "art_hub_island"; onClicked: panel.DoIslandPressed() }
                    Divider { Layout.margins: Theme.gapSmall }
                    Entry { objectName: "ChangeProfile"; textKey: "profile_change_profile"; spriteName: "user"; onClicked: panel.DoChangeProfilePressed() }
                    Entry { objectName: "Options"; textKey: "profile_options"; spriteName: "settings"; onClicked: panel.DoOptionsPressed() }
                    Entry { objectName: "Logout"; textKey: "hub_sign_out"; spriteName: "sign_out"; onClicked: panel.DoLogoutPressed() }
                }
            }
        }
    }
}
