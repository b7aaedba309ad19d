import QtQuick
import Orbisk

// A sprite in the colour and at the size of the text beside it. Colourful art ("art_…") keeps its own colours.
Sprite {
    size: Theme.icon
    color: spriteName.startsWith("art_") ? Theme.white : Theme.look(dark).ink
}
