import QtQuick
import QtQuick.Layouts
import Orbisk

// The facts of the selected country: beside the globe in landscape, under it in portrait.
GamePanel {
    objectName: "CountryInfoPanel"
    depth: Layer.Details

    CountryInfoPanel {
        startsShown: false
        closeButton: closeClick
        countryLabel: nameText; capitalLabel: capitalText
        territoryLabel: areaText; populationLabel: populationText; languageLabel: languagesText
        flagSprite: flag; flackBackground: flagFrame
        additionalInfoButton: moreClick; additionalInfo: facts
        languageLimit: 3
    }

    Card {
        objectName: "Card"
        hitArea: true
        width: Viewport.portrait ? parent.width - 2 * Theme.gapLarge : 400
        anchors { right: parent.right; rightMargin: Viewport.portrait ? Theme.gapLarge : Theme.gapHuge }
        // Placed by position: anchors that change sides as the screen turns meet for a moment, and Qt then sizes the
        // card from both and keeps that size for good.
        y: Viewport.portrait ? parent.height - height - (Theme.gapHuge * 2 + Theme.controlHeight) : (parent.height - height) / 2
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Box {
                id: flagFrame
                implicitWidth: 72; implicitHeight: 54; radius: 6
                color: Theme.look(true).edge
                Texture { id: flag; anchors.fill: parent; anchors.margins: 1; fit: Texture.Contain; radius: 5 }
            }
            Label {
                objectName: "Name"; role: Theme.Title; overflow: Label.ShrinkContent; maxLines: 2; Layout.fillWidth: true
                LabelLocalizer { id: nameText; freeAgent: true }
            }
            IconButton {
                objectName: "Close"; spriteName: "close"; textKey: "Close"; flat: true
                Layout.alignment: Qt.AlignTop
                GenericClickable { id: closeClick }
            }
        }
        CountryFact { id: capitalFact; captionKey: "geo_capital"; spriteName: "geo_capital" }
        LabelLocalizer { id: capitalText; freeAgent: true; targetUiLabel: capitalFact.label }
        SceneObject {
            id: facts
            implicitHeight: factsColumn.implicitHeight
            Layout.fillWidth: true
            ColumnLayout {
                id: factsColumn
                width: parent.width
                spacing: Theme.gap
                CountryFact { id: areaFact; captionKey: "geo_area"; spriteName: "geo_world" }
                CountryFact { id: populationFact; captionKey: "geo_population"; spriteName: "user" }
                CountryFact { id: languagesFact; captionKey: "geo_languages"; spriteName: "info" }
                LabelLocalizer { id: areaText; freeAgent: true; keyIsFormatted: true; targetUiLabel: areaFact.label }
                LabelLocalizer { id: populationText; freeAgent: true; keyIsFormatted: true; targetUiLabel: populationFact.label }
                LabelLocalizer { id: languagesText; freeAgent: true; keyIsFormatted: true; targetUiLabel: languagesFact.label }
            }
        }
        TextButton {
            objectName: "MoreFacts"; textKey: less.active ? "geo_fewer_facts" : "geo_more_facts"
            Layout.alignment: Qt.AlignHCenter
            AdditionalInfoButtonClickable { id: moreClick; shownSprite: less; hiddenSprite: more }
            SceneObject { id: less; anchors.left: parent.right; anchors.leftMargin: 2; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; Icon { anchors.centerIn: parent; spriteName: "chevron_up" } }
            SceneObject { id: more; anchors.left: parent.right; anchors.leftMargin: 2; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; active: false; Icon { anchors.centerIn: parent; spriteName: "chevron_down" } }
        }
    }
}
