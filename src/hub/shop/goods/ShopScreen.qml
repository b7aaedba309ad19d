import QtQuick
import QtQuick.Layouts
import Orbisk

// The shop: the ways to pay, and the goods in a grid, two columns in landscape and one in portrait.
GamePanel {
    dark: false

    ShopPanel {
        id: panel
        startsShown: false
        paySystemClickables: [hollent]
        paySystemsGrid: systems; goodsGrid: table; goodsScrollView: scroll; emptyNotice: empty
    }
    RecycledGrid {
        id: table
        cellTemplate: GoodRow {}
        scrollView: scroll
        columns: Viewport.portrait ? 1 : 2
        spacing: Theme.gap
        estimatedHeight: 148
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.topBarHeight + Theme.gap; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Grid {
            id: systems
            objectName: "PaySystems"
            Layout.fillWidth: true
            columns: 4
            spacing: Theme.gapSmall

            Chip {
                id: hollentChip
                objectName: "Hollent"
                textKey: panel.inCrystals ? "shop_pay_crystals" : "shop_pay_hollent"
                spriteName: panel.inCrystals ? "crystal" : "stone_128"
                onToggled: hollent.OnPaymentSystemSelected()
                PaySystemClickable { id: hollent; system: 1; systemToggle: hollentChip }
            }
        }
        ScrollView {
            id: scroll
            objectName: "Scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
    EmptyState {
        id: empty
        objectName: "Empty"
        anchors.centerIn: parent
        active: false
        spriteName: "art_hub_shop"
        titleKey: "shop_empty_title"
        textKey: "shop_empty_text"
    }
}
