import QtQuick
import QtQuick.Layouts
import Orbisk

// One found country: its name, or its capital with the country in brackets.
MenuRow {
    id: root
    property alias clickable: clickable

    active: false
    Layout.fillWidth: true

    SearchResultClickable { id: clickable; countryName: root.label }
    // A long name shrinks rather than lose its end.
    Binding { target: root.label; property: "overflow"; value: Label.ShrinkContent }
}
