import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInSchool"
    SchoolSelectView {
        id: view
        descriptionText: info; confirmButton: confirmElement; skipButton: skipElement; list: schools
        cell: SignInSchoolCell {}
    }

    Label {
        LocaleKey { key: "auth_school_select_intro" }
    }
    Grid {
        id: schools
        objectName: "Schools"
        columns: 1; spacing: Theme.gapSmall; sortByName: true
        Layout.fillWidth: true
    }
    Box {
        color: Theme.page; radius: Theme.radiusSmall
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(info.implicitHeight + 2 * Theme.gap, Viewport.portrait ? 420 : 180)

        ScrollView {
            anchors.fill: parent
            Layout.fillHeight: false

            Label { id: info; objectName: "Info"; rich: true; width: parent.width }
        }
    }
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
}
