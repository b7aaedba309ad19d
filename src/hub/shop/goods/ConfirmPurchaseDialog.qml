import QtQuick
import QtQuick.Layouts
import Orbisk

// Asks whether to buy a good, showing its picture, name and price.
GameDialog {
    objectName: "ConfirmPurchasePanel"
    dark: false
    titleKey: "shop_confirm_title"
    defaultButton: yesButton
    cancelButton: noButton
    buttons: [
        SecondaryButton { id: noButton; objectName: "No"; textKey: "No"; GenericClickable { id: no } },
        PrimaryButton { id: yesButton; objectName: "Yes"; textKey: "shop_buy"; spriteName: "check"; GenericClickable { id: yes } }
    ]

    ConfirmPurchasePanel {
        startsShown: false
        goodLabel: name; goodTexture: picture; priceLabel: price; currencySprite: currency; yesClickable: yes; noClickable: no
    }
    Texture { id: picture; objectName: "Picture"; fit: Texture.Contain; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 160; Layout.preferredHeight: 160 }
    // The name and the price on one line, so that the buttons stay where they were before the price was shown.
    RowLayout {
        Layout.fillWidth: false
        Layout.maximumWidth: parent.width
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall
        Label { id: name; objectName: "Name"; role: Theme.Heading; overflow: Label.Elide; Layout.fillWidth: true }
        Sprite { id: currency; objectName: "Currency"; spriteName: "stone_128"; size: 28; Layout.leftMargin: Theme.gapSmall }
        Label { id: price; objectName: "Price"; role: Theme.Heading }
    }
}
