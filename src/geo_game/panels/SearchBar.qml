import QtQuick
import QtQuick.Layouts
import Orbisk

// The search of exploration at the top of the screen, with its list of found countries below it.
Panel {
    objectName: "SearchBar"
    anchors.fill: parent
    depth: Layer.Details

    GamePanel {
        objectName: "SearchPanel"
        SearchPanel { startsShown: false; inputField: input; searchButton: searchClick; closeButton: closeClick }

        Card {
            id: bar
            objectName: "Bar"
            hitArea: true
            // Clear of the help and pause buttons on the right, and as far from the exit on the left.
            width: Math.min(parent.width - 2 * (2 * Theme.controlHeight + Theme.gapSmall + 2 * Theme.gap), 520)
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            padding: Theme.gapSmall

            RowLayout {
                spacing: Theme.gapSmall
                Input {
                    id: input; objectName: "Search"; placeholderKey: "geo_find"; spriteName: "search"; Layout.fillWidth: true
                    Keys.onDownPressed: list.FocusFirstResult()
                }
                IconButton { objectName: "Find"; spriteName: "search"; textKey: "geo_find"; GenericClickable { id: searchClick } }
                IconButton { objectName: "Clear"; spriteName: "close"; textKey: "Close"; active: false; GenericClickable { id: closeClick } }
            }
        }
    }

    GamePanel {
        objectName: "SearchListPanel"
        SearchListPanel {
            id: list
            startsShown: false
            searchResultClickables: [r0.clickable, r1.clickable, r2.clickable, r3.clickable, r4.clickable, r5.clickable, r6.clickable, r7.clickable]
            moreResultsClickable: more.clickable
            noMatch: noMatch
            flyToCountryAnimationDuration: 1
        }

        Card {
            objectName: "Results"
            hitArea: true
            // Clear of the help and pause buttons on the right, and as far from the exit on the left.
            width: Math.min(parent.width - 2 * (2 * Theme.controlHeight + Theme.gapSmall + 2 * Theme.gap), 520)
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap + 84 }
            padding: Theme.gapSmall
            spacing: Theme.gapSmall / 2

            SearchResultButton { id: r0 }
            SearchResultButton { id: r1 }
            SearchResultButton { id: r2 }
            SearchResultButton { id: r3 }
            SearchResultButton { id: r4 }
            SearchResultButton { id: r5 }
            SearchResultButton { id: r6 }
            SearchResultButton { id: r7 }
            SearchResultButton { id: more; textKey: "geo_more_results"; enabled: false }
            Label {
                id: noMatch; objectName: "NoMatch"; textKey: "geo_no_match"; muted: true; active: false
                alignment: Label.Center; Layout.fillWidth: true; Layout.margins: Theme.gapSmall
            }
        }
    }
}
