import QtQuick

// The colours that differ between the hub's light screens and the game's dark ones. Theme holds one of each.
QtObject {
    required property color ink
    required property color muted
    required property color accent // for text and icons; fills use Theme.primary
    required property color error
    required property color surface // cards and rows
    required property color surfaceHover
    required property color edge // the rim of a surface
    required property color raised // dialogs and lists that open over other content
    required property color control // secondary buttons, chips and neutral badges
    required property color controlHover
    required property color controlPressed
    required property color selection
    required property color field
    required property color outline // the edge of something that takes input
    required property color line // hairlines and tracks
    required property color disabled
    required property color disabledInk
}
