import QtQuick
import QtQuick.Layouts
import Orbisk

// How to play. The first time, a bar fills up before OK can be pressed.
GameDialog {
    objectName: "TutorialPanel"
    titleKey: "geo_how_to_play"
    textKey: "geo_tutorial_text"
    spriteName: "art_globe"
    maxWidth: Theme.formWidth
    defaultButton: ok

    TutorialPanel { id: manager; startsShown: false; okButton: okClick; onOkButtonLocked: fill.restart() }
    ProgressBar { id: wait; value: 1; visible: fill.running }
    NumberAnimation {
        id: fill
        target: wait; property: "value"; from: 0; to: 1; duration: 2500
        onFinished: manager.EnableOkButton()
    }
    buttons: [PrimaryButton { id: ok; objectName: "Ok"; textKey: "geo_got_it"; GenericClickable { id: okClick } }]
}
