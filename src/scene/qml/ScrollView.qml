import QtQuick
import QtQuick.Layouts
import Orbisk

// Give what is written inside it `width: parent.width`. The padding leaves room for shadows and for the bar.
ScrollViewBase {
    id: root

    default property alias contentData: holder.data
    readonly property real scrollLength: contentLength + 2 * padding
    readonly property real viewLength: horizontal ? width : height

    padding: Theme.gap
    content: holder
    scrollBar: bar
    flickable: flick
    Layout.fillWidth: true
    Layout.fillHeight: !horizontal

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: root.horizontal ? root.scrollLength : width
        contentHeight: root.horizontal ? height : root.scrollLength
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: root.spring ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds

        SceneObject {
            id: holder
            x: root.padding
            y: root.padding
            width: root.horizontal ? root.contentLength : root.width - 2 * root.padding
            height: root.horizontal ? root.height - 2 * root.padding : root.contentLength
            transformOrigin: Item.Top
        }
    }
    ScrollBar {
        id: bar
        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
        width: vertical ? Theme.gap - 2 : root.width - 4
        height: vertical ? root.height - 4 : Theme.gap - 2
        vertical: !root.horizontal
        share: root.viewLength / Math.max(root.scrollLength, 1)
        active: root.scrollLength > root.viewLength + 1
    }
}
