import QtQuick
import QtQuick.Layouts
import Orbisk

// Asks whether to buy a good, showing its picture and name.
GameDialog {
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
        goodLabel: name; goodTexture: picture; yesClickable: yes; noClickable: no
    }
    Texture { id: picture; objectName: "Picture"; fit: Texture.Contain; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 160; Layout.preferredHeight: 160 }
    Label { id: name; objectName: "Name"; role: Theme.Heading; alignment: Label.Center }
}
