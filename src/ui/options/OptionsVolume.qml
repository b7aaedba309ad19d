import QtQuick
import Orbisk

OptionsRow {
    id: root

    property alias channel: setter.channel

    Slider {
        id: slider
        objectName: "Slider"
        anchors.fill: parent
        Accessible.name: root.caption

        UiSliderVolumeSetter { id: setter; volumeSlider: slider }
    }
}
