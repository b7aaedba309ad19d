import QtQuick
import Orbisk

// A word about the connection to the school, which goes by itself. It stands below the top bar, as the hub's other
// notices at the top do. Where the screen is wide enough it keeps to the right end, clear of a form open in the
// middle, which in landscape leaves no room above itself.
HubPanel {
    id: root

    property alias tone: toast.tone
    property alias spriteName: toast.spriteName
    property alias textKey: toast.textKey
    // The room between a dialog at its widest and the right edge of the screen.
    readonly property real besideDialogs: (width - Theme.formWidth - 2 * Theme.gapHuge) / 2 - 2 * Theme.gapLarge
    readonly property bool aside: besideDialogs >= Theme.formWidth / 2

    depth: Layer.Toast

    Toast {
        id: toast
        objectName: "Notice"
        x: root.aside ? parent.width - width - Theme.gapLarge : (parent.width - width) / 2
        y: Theme.topBarHeight + Theme.gap
        maxWidth: root.aside ? root.besideDialogs : parent.width - 2 * Theme.gapLarge
    }
}
