import QtQuick
import QtQuick.Layouts
import Orbisk

// A whole screen: its ground, an optional title, and a centred column of what is written inside it.
Widget {
    id: root

    default property alias content: column.data
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleLabel: heading
    property alias spacing: column.spacing
    property real padding: Theme.gapLarge
    property real maxContentWidth: Theme.pageWidth

    anchors.fill: parent
    color: Theme.page
    hitArea: true

    Gradient {
        id: sky
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 1; color: Theme.skyBottom }
    }
    Rectangle { anchors.fill: parent; color: root.color; gradient: root.dark ? sky : undefined }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * root.padding, root.maxContentWidth)
        height: root.height - 2 * root.padding
        spacing: Theme.gap

        Label { id: heading; role: Theme.Title; maxLines: 2; active: text !== "" }
    }
}
