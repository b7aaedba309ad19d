pragma Singleton
import QtQuick

// Every colour, size and duration of the application. Screens hold none of their own.
QtObject {
    id: theme

    enum Role { Body, Caption, Strong, Heading, Title, Display }
    enum Tone { Neutral, Primary, Success, Danger, Star }

    readonly property color page: "#F3F6FB"
    readonly property color card: "#FFFFFF"
    readonly property color ink: "#17233B"
    readonly property color muted: "#5B6880"
    readonly property color topBar: "#14284B"
    readonly property color primary: "#2563EB"
    readonly property color success: "#15803D"
    readonly property color danger: "#DC2626"
    readonly property color star: "#F5B301"
    readonly property color white: "#FFFFFF"
    readonly property color clear: "#00FFFFFF"
    readonly property color scrim: "#A10C1B45"
    readonly property color darkScrim: "#A6060C20"
    readonly property color skyTop: "#0A1330"
    readonly property color skyBottom: "#16295A"

    readonly property Look hub: Look {
        ink: "#17233B"; muted: "#5B6880"; accent: "#1D4ED8"; error: "#C81E1E"
        surface: "#FFFFFF"; surfaceHover: "#F8FAFF"; edge: "#E6EBF4"
        raised: "#FFFFFF"; field: "#FFFFFF"; selection: "#DFEAFE"
        control: "#E6ECF6"; controlHover: "#D9E3F3"; controlPressed: "#C7D5EC"
        outline: "#8A98B1"; line: "#DDE4F0"; disabled: "#E9EDF4"; disabledInk: "#8793A8"
    }
    readonly property Look game: Look {
        ink: "#F5F8FF"; muted: "#B3C2E2"; accent: "#93BBFF"; error: "#FFA3A3"
        surface: "#D90F1C42"; surfaceHover: "#EB1A2D5E"; edge: "#2EB3C8FF"
        raised: "#FF1A2D5E"; field: "#B3081028"; selection: "#FF24469B"
        control: "#E62A3E72"; controlHover: "#F2364E8A"; controlPressed: "#FF223460"
        outline: "#6F84B6"; line: "#33B3C8FF"; disabled: "#991F2E57"; disabledInk: "#7686AD"
    }
    readonly property GlobeLook globe: GlobeLook {
        skyTop: theme.skyTop; skyBottom: theme.skyBottom
        shallowSea: "#2F7FDB"; deepSea: "#0F3585"; atmosphere: "#7CC4FF"
        grid: "#1FFFFFFF"; border: "#8C142860"; inactive: "#D95A6DA0"
        africa: "#FFCF9E"; europe: "#E2D0FF"; asia: "#FFF09C"; northAmerica: "#C8F2AE"; southAmerica: "#FFC6DA"
        australia: "#AEF5E2"; antarctica: "#E8F1FA"
        correct: "#16C75A"; incorrect: "#F02D2D"; selected: "#FFC400"
    }

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int gapHuge: 32
    readonly property int radiusSmall: 12
    readonly property int radius: 16
    readonly property int radiusLarge: 24
    readonly property int iconSmall: 20
    readonly property int icon: 24
    readonly property int iconLarge: 40
    readonly property int touchTarget: 48
    readonly property int controlHeight: 52
    readonly property int rowHeight: 72
    readonly property int topBarHeight: 84
    readonly property int formWidth: 480
    readonly property int pageWidth: 1120
    readonly property real disabledOpacity: 0.45

    // In milliseconds.
    readonly property int fast: 150
    readonly property int normal: 200
    readonly property int slow: 250
    readonly property int spin: 900

    // By Role.
    readonly property var fontSizes: [18, 15, 18, 23, 34, 64]
    readonly property var fontWeights: [Font.Normal, Font.Normal, Font.DemiBold, Font.DemiBold, Font.Bold, Font.Bold]

    // By Tone: a fill, the ink that is legible on it, and a sprite that says the same without colour.
    readonly property var toneFills: [topBar, primary, success, danger, star]
    readonly property var toneInks: [white, white, white, white, ink]
    readonly property var toneSprites: ["info", "info", "success", "error", "star"]

    function look(dark: bool): Look { return dark ? game : hub }
    function faded(colour: color, alpha: real): color { return Qt.rgba(colour.r, colour.g, colour.b, alpha) }
}
