import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInSchool"
    SchoolSelectView {
        id: view
        descriptionText: info; descriptionScrollRect: infoScroll; confirmButton: confirmElement
        skipButton: skipElement; scroller: scroller; cellSize: Theme.rowHeight + Theme.gapSmall
        cell: SignInSchoolCell {}
    }
    CellScroller { id: scroller; scrollView: schools; spacing: Theme.gapSmall }

    Label {
        LocaleKey { key: "auth_school_select_intro" }
    }
    // Up to three schools in sight in landscape and five in portrait; the rest scroll.
    ScrollView {
        id: schools
        objectName: "Schools"
        padding: Theme.gapSmall
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: Math.max(Math.min(view.cellCount, Viewport.portrait ? 5 : 3), 1)
                                * (Theme.rowHeight + Theme.gapSmall) - Theme.gapSmall + 2 * padding
    }
    // The choice comes before the details, so that it stays in sight however long they are.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SecondaryButton {
            objectName: "Skip"; Layout.fillWidth: true
            LocaleKey { key: "auth_school_select_skip" }
            ButtonViewElement { id: skipElement }
        }
        PrimaryButton {
            objectName: "Confirm"; spriteName: "check"; Layout.fillWidth: true; active: false
            LocaleKey { key: "auth_school_select_confirm" }
            ButtonViewElement { id: confirmElement }
        }
    }
    Box {
        color: Theme.page; radius: Theme.radiusSmall
        Layout.fillWidth: true
        // As tall as the details: the screen scrolls as a whole, and a small box inside it would cut them.
        Layout.preferredHeight: info.implicitHeight + 2 * Theme.gap

        ScrollView {
            id: infoScroll
            objectName: "Details"
            anchors.fill: parent
            Layout.fillHeight: false

            Label { id: info; objectName: "Info"; rich: true; width: parent.width }
        }
    }
}
