import QtQuick
import QtQuick.Layouts
import Orbisk

// The choice of a mode, beside the globe.
GamePanel {
    objectName: "GameModeSelectPanel"

    GameModeSelectPanel {
        startsShown: false
        gameModeClickablesWithStars: [country.clickable, capital.clickable, flag.clickable]
    }

    Card {
        width: Viewport.portrait ? parent.width - 2 * Theme.gapHuge : 420
        // Placed by position: anchors that change sides as the screen turns meet for a moment, and Qt then sizes the
        // card from both and keeps that size for good.
        x: Viewport.portrait ? (parent.width - width) / 2 : Theme.gapHuge
        y: Viewport.portrait ? parent.height - height - Theme.gapHuge * 2 : (parent.height - height) / 2
        spacing: Theme.gapSmall

        Label { textKey: "geo_choose_mode"; role: Theme.Heading }
        ModeButton { id: country; mode: "Country"; spriteName: "geo_country"; hasStars: true }
        ModeButton { id: capital; mode: "Capital"; spriteName: "geo_capital"; hasStars: true }
        ModeButton { id: flag; mode: "Flag"; spriteName: "geo_flag"; hasStars: true }
        ModeButton { mode: "Training"; spriteName: "geo_training" }
        ModeButton { mode: "Exploration"; spriteName: "geo_explore" }
    }
}
