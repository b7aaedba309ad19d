import QtQuick
import QtQuick.Layouts
import Orbisk

// One found country: its name, or its capital with the country in brackets.
MenuRow {
    property alias clickable: clickable

    active: false
    Layout.fillWidth: true

    SearchResultClickable { id: clickable; countryName: label }
    // A long name shrinks rather than lose its end.
    Binding { target: label; property: "overflow"; value: Label.ShrinkContent }
}
