import QtQuick
import QtQuick.Layouts
import Orbisk

// Tells the pupil that there is not enough money for a good yet.
HubNotice {
    depth: Layer.Alert
    tone: Theme.Danger
    // The words follow the money that is short, whose picture the panel sets.
    readonly property bool crystals: coin.spriteName === "crystal"
    titleKey: crystals ? "shop_no_crystals_title" : "shop_no_money_title"
    textKey: crystals ? "shop_no_crystals_text" : "shop_no_money_text"
    onAccepted: panel.DoButtonClosePressed()

    NoMoneyPanelUI { id: panel; m_currency_sprite: coin }
    Sprite { id: coin; objectName: "Currency"; spriteName: "stone_128"; size: 64; Layout.alignment: Qt.AlignHCenter }
}
