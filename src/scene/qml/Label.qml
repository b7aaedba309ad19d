import QtQuick
import QtQuick.Layouts
import Orbisk

// Text in one of the theme's roles. In a layout it takes the width that is left, and wraps.
LabelBase {
    id: root

    property int role: Theme.Body
    property bool muted: role === Theme.Caption
    // Text beyond this many lines ends in an ellipsis; 0 is no limit.
    property int maxLines: 0
    property alias verticalAlignment: printed.verticalAlignment
    readonly property bool truncated: printed.truncated

    color: muted ? Theme.look(dark).muted : Theme.look(dark).ink
    fontSize: Theme.fontSizes[role]
    fontWeight: Theme.fontWeights[role]
    implicitWidth: Math.ceil(printed.implicitWidth)
    implicitHeight: overflow === LabelBase.ShrinkContent ? Math.ceil(fontSize * 1.25) * Math.max(maxLines, 1)
                                                         : Math.ceil(printed.implicitHeight)
    printer: printed
    Layout.fillWidth: overflow !== LabelBase.ResizeFreely
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: printed

        readonly property bool shrinks: root.overflow === LabelBase.ShrinkContent
        readonly property bool wraps: root.overflow === LabelBase.ResizeHeight || (shrinks && root.maxLines !== 1)

        width: root.width
        height: shrinks ? root.height : undefined
        // Unless it shrinks, its height is reset and so is the implicit one. A binding that reads a property whose
        // own binding has reset it keeps what the label held after it is deleted (Qt 6.4): so not `height` here.
        y: shrinks || verticalAlignment === Text.AlignTop ? 0
           : Math.round((root.height - implicitHeight) / (verticalAlignment === Text.AlignBottom ? 1 : 2))
        text: root.markup
        textFormat: root.rich ? Text.StyledText : Text.PlainText
        color: root.color
        font: root.font
        fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.min(Theme.fontSizes[Theme.Caption], root.fontSize)
        // Shrinking text breaks only between words, and its height, not a count of lines, bounds it: Qt then
        // shrinks a word that is too long rather than break it or cut the text off.
        wrapMode: !wraps ? Text.NoWrap : shrinks ? Text.WordWrap : Text.Wrap
        maximumLineCount: root.overflow === LabelBase.Elide ? 1 : root.maxLines > 0 && !shrinks ? root.maxLines : undefined
        elide: root.overflow === LabelBase.Elide || shrinks || root.maxLines > 0 ? Text.ElideRight : Text.ElideNone
        horizontalAlignment: [Text.AlignLeft, Text.AlignLeft, Text.AlignHCenter, Text.AlignRight,
                              Text.AlignJustify][root.alignment]
        verticalAlignment: Text.AlignVCenter
    }
}
