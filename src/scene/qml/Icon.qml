import QtQuick
import Orbisk

// A sprite in the colour and at the size of the text beside it.
Sprite {
    size: Theme.icon
    color: Theme.look(dark).ink
}
