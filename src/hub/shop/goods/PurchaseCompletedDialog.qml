import QtQuick
import QtQuick.Layouts
import Orbisk

// Says that the good is the pupil's now.
GameDialog {
    dark: false
    depth: Layer.Alert
    titleKey: "shop_bought_title"
    spriteName: "success"
    tone: Theme.Success
    defaultButton: ok
    cancelButton: ok
    buttons: PrimaryButton { id: ok; objectName: "Ok"; textKey: "shop_bought_ok"; GenericClickable {} }

    PurchaseCompletedPanel { startsShown: false; goodLabel: name; goodTexture: picture }
    Texture { id: picture; objectName: "Picture"; fit: Texture.Contain; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 160; Layout.preferredHeight: 160 }
    Label { id: name; objectName: "Name"; role: Theme.Heading; alignment: Label.Center }
}
