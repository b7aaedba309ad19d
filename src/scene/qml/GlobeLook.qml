import QtQuick

// The colours of the globe. Theme holds the one in use.
QtObject {
    required property color skyTop
    required property color skyBottom
    required property color shallowSea // where the sun stands
    required property color deepSea
    required property color atmosphere
    required property color grid
    required property color border
    required property color inactive // a veil over the countries that are out of play

    // Pale: each country's own tint deepens them. See content/world/tints.mjs before changing a hue.
    required property color africa
    required property color europe
    required property color asia
    required property color northAmerica
    required property color southAmerica
    required property color australia
    required property color antarctica

    // Outlines.
    required property color correct
    required property color incorrect
    required property color selected
}
