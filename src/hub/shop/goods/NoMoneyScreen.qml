import QtQuick
import QtQuick.Layouts
import Orbisk

// Tells the pupil that there is not enough money for a good yet.
HubNotice {
    objectName: "NoMoneyPanel"
    depth: Layer.Alert
    tone: Theme.Danger
    titleKey: "shop_no_money_title"
    textKey: "shop_no_money_text"
    onAccepted: panel.DoButtonClosePressed()

    NoMoneyPanelUI { id: panel; m_currency_sprite: coin }
    Sprite { id: coin; spriteName: "stone_128"; size: 64; Layout.alignment: Qt.AlignHCenter }
}
