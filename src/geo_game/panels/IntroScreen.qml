import QtQuick
import QtQuick.Layouts
import Orbisk

// The first picture: the night sky, the name of the game and a spinner, until the progress has loaded.
GamePanel {
    objectName: "IntroPanel"
    depth: Layer.Fader
    hitArea: true

    IntroPanel { startsShown: true; loadSprite: picture }

    Box {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.skyTop }
            GradientStop { position: 1; color: Theme.skyBottom }
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapHuge, Theme.formWidth)
        spacing: Theme.gapLarge

        Sprite {
            spriteName: "art_globe"; size: 160; Layout.alignment: Qt.AlignHCenter
            // A language's own picture, when the scene gives one, covers the globe.
            Texture { id: picture; anchors.fill: parent; visible: hasImage }
        }
        Label { textKey: "geo_title"; role: Theme.Display; alignment: Label.Center; Layout.fillWidth: true }
        Label {
            textKey: "geo_intro_subtitle"; role: Theme.Heading; muted: true; alignment: Label.Center
            Layout.fillWidth: true
        }
        BusyIndicator { Layout.alignment: Qt.AlignHCenter }
    }
}
