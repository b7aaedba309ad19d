import QtQuick
import QtQuick.Layouts
import Orbisk

// Every part of the kit on one page, in the light or the dark look.
Page {
    id: root

    objectName: "Gallery"
    padding: Theme.gapSmall
    maxContentWidth: width

    ScrollView {
        objectName: "GalleryScroll"

        Grid {
            width: parent.width
            minCellWidth: 320
            spacing: Theme.gap

            Card {
                Label { text: "Вхід до школи"; role: Theme.Heading }
                Input { objectName: "Name"; caption: "Ім'я користувача"; placeholder: "olena.k"; spriteName: "user" }
                Input { caption: "Password"; text: "secret"; masked: true; spriteName: "lock"; error: "At least eight characters, please" }
                CheckBox { text: "I agree to the rules of the school"; value: true }
                PrimaryButton { objectName: "SignIn"; text: "Увійти"; spriteName: "sign_in"; Layout.fillWidth: true }
            }
            Card {
                Label { text: "Options"; role: Theme.Heading }
                Toggle { text: "Full screen"; value: true }
                Toggle { text: "Сенсорное управление" }
                Slider { value: 0.6 }
                DropDown { objectName: "Language"; items: ["Українська", "English", "Русский"]; index: 1 }
                Flow {
                    spacing: Theme.gapLarge
                    Layout.fillWidth: true

                    CheckBox { text: "Easy"; group: 2; value: true }
                    CheckBox { text: "Hard"; group: 2 }
                    CheckBox { text: "Off"; enabled: false }
                }
            }
            Card {
                Label { text: "Report card"; role: Theme.Title }
                Label { rich: true; text: "You earned <b>120 points</b> this week.\nKeep going!" }
                ProgressBar { value: 0.7 }
                Tabs {
                    Badge { text: "12/40" }
                    Badge { text: "New"; tone: Theme.Primary }
                    Badge { text: "Done"; tone: Theme.Success; spriteName: "check" }
                    Badge { text: "99+"; tone: Theme.Star; spriteName: "star" }
                }
                Tabs {
                    Chip { text: "All"; group: 1; value: true }
                    Chip { text: "Games"; group: 1 }
                    Chip { text: "Books"; group: 1; enabled: false }
                }
                RowLayout {
                    spacing: Theme.gapSmall

                    IconButton { spriteName: "back"; text: "Back" }
                    IconButton { spriteName: "close"; text: "Close"; flat: true }
                    BusyIndicator { objectName: "Busy" }
                    Sprite {
                        spriteName: "star"
                        size: Theme.touchTarget
                        color: Theme.look(dark).line

                        Sprite { anchors.fill: parent; spriteName: "star"; color: Theme.star; fill: Sprite.Radial; fillAmount: 0.65 }
                    }
                }
                Label { text: "Updated on 26.12.2026"; role: Theme.Caption }
            }
            Table {
                spacing: Theme.radiusSmall

                ListRow { text: "Geography"; detail: "3 tasks to do"; spriteName: "art_globe"; Badge { text: "12/40" } }
                ListRow {
                    text: "Українська література для п'ятого класу"
                    spriteName: "art_books"
                    selected: true

                    Icon { spriteName: "chevron_right" }
                }
                Toast { text: "Your answer is saved"; tone: Theme.Success }
                Toast { text: "The school will be back in a few minutes" }
            }
            Card {
                EmptyState { title: "No tasks yet"; text: "Your teacher's tasks will appear here." }
            }
            Card {
                Tabs {
                    SecondaryButton { text: "Cancel" }
                    DangerButton { objectName: "Ask"; text: "Delete"; onClicked: dialog.active = true }
                    PrimaryButton { text: "Buy"; enabled: false }
                    TextButton { text: "Forgot the password?" }
                }
                Input { placeholder: "Search"; spriteName: "search"; enabled: false }
                SelectorButton { text: "All subjects"; Layout.fillWidth: true }
            }
        }
    }
    Dialog {
        id: dialog

        objectName: "Question"
        parent: root
        active: false
        spriteName: "warning"
        tone: Theme.Danger
        title: "Delete your progress?"
        text: "Усі зірки та відкриті континенти зникнуть. Цю дію не можна скасувати."
        cancelButton: keep
        buttons: [
            SecondaryButton { id: keep; text: "Keep it"; onClicked: dialog.active = false },
            DangerButton { text: "Delete" }
        ]
    }
}
