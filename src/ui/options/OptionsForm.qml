import QtQuick
import QtQuick.Layouts
import Orbisk

// All the options, in two columns where there is room. It belongs in an options panel, together with the lists that it
// opens; OptionsDialog and OptionsPage put them together.
GridLayout {
    id: root

    property alias languageList: languageSetter.languageSelectPanelManager
    property alias resolutionList: resolutionSetter.resolutionScrollListPanelManager
    property alias graphics: graphics
    // A phone or a tablet has no window to size.
    property bool mobile: false

    columns: width >= 1.8 * Theme.formWidth ? 2 : 1
    columnSpacing: Theme.touchTarget
    rowSpacing: Theme.gapSmall
    Layout.fillWidth: true

    ColumnLayout {
        spacing: Theme.gapSmall
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        Label { textKey: "OptionsGeneral"; role: Theme.Strong; muted: true }
        OptionsRow {
            spriteName: "options_language"
            captionKey: "OptionsLanguage"

            SelectorButton {
                objectName: "Language"
                anchors.fill: parent
                textKey: "OptionsLanguageName"
                // Keeps the place of the icon, which the flag covers.
                spriteName: "minus"

                UIButtonLanguageSetter { id: languageSetter; languageTexture: flag }
                Sprite {
                    id: flag
                    objectName: "Flag"
                    x: Theme.radiusSmall
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 24
                    radius: 4
                    spriteName: "language_flag_uk"
                }
            }
        }
        OptionsStepper {
            id: difficulty
            objectName: "Difficulty"
            spriteName: "options_difficulty"
            captionKey: "OptionsDifficulty"
            less: IconButton {
                objectName: "Less"; spriteName: "minus"; textKey: "OptionsLess"
                UIButtonDifficultySetter { direction: StepDirection.Decrease; difficultyNameLabel: difficulty.valueLabel }
            }
            more: IconButton {
                objectName: "More"; spriteName: "plus"; textKey: "OptionsMore"
                UIButtonDifficultySetter { difficultyNameLabel: difficulty.valueLabel }
            }
        }
        OptionsRow {
            id: touch
            objectName: "Touch"
            spriteName: "keyboard"
            captionKey: "OptionsTouch"
            controlWidth: Theme.rowHeight

            OptionsSwitch { Accessible.name: touch.caption; UITweenerTouchSetter {} }
        }
        SceneObject {
            id: graphics
            objectName: "Graphics"
            implicitHeight: graphicsRows.implicitHeight
            Layout.fillWidth: true

            ColumnLayout {
                id: graphicsRows
                width: parent.width
                spacing: Theme.gapSmall

                Label { textKey: "OptionsScreen"; role: Theme.Strong; muted: true; Layout.topMargin: Theme.gapSmall }
                OptionsStepper {
                    id: quality
                    objectName: "Quality"
                    spriteName: "options_quality"
                    captionKey: "OptionsQuality"
                    less: IconButton {
                        objectName: "Less"; spriteName: "minus"; textKey: "OptionsLess"
                        UIButtonGraphicsQualitySetter {
                            direction: StepDirection.Decrease
                            graphicsQualityNameLabel: quality.valueLabel
                        }
                    }
                    more: IconButton {
                        objectName: "More"; spriteName: "plus"; textKey: "OptionsMore"
                        UIButtonGraphicsQualitySetter { graphicsQualityNameLabel: quality.valueLabel }
                    }
                }
                OptionsRow {
                    active: !root.mobile
                    spriteName: "options_resolution"
                    captionKey: "OptionsResolution"
                    controlWidth: Theme.formWidth / 2 + Theme.gapHuge

                    SelectorButton {
                        id: resolution
                        objectName: "Resolution"
                        anchors.fill: parent

                        EscapePanelResolutionSetter {
                            id: resolutionSetter
                            valueLabel: resolution.label
                            rowTemplate: MenuRow { ResolutionListClickable {} }
                        }
                    }
                }
                OptionsRow {
                    id: fullScreen
                    objectName: "FullScreen"
                    active: !root.mobile
                    spriteName: "options_full_screen"
                    captionKey: "OptionsFullScreen"
                    controlWidth: Theme.rowHeight

                    OptionsSwitch { Accessible.name: fullScreen.caption; UITweenerFullScreenSetter {} }
                }
            }
        }
    }
    ColumnLayout {
        spacing: Theme.gapSmall
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        Label { textKey: "OptionsSound"; role: Theme.Strong; muted: true; Layout.topMargin: root.columns === 1 ? Theme.gapSmall : 0 }
        OptionsVolume { objectName: "Master"; channel: VolumeSetter.Master; spriteName: "options_volume"; captionKey: "OptionsMaster" }
        OptionsVolume { objectName: "Music"; channel: VolumeSetter.Music; spriteName: "options_music"; captionKey: "OptionsMusic" }
        OptionsVolume { objectName: "Sfx"; channel: VolumeSetter.Sfx; spriteName: "options_effects"; captionKey: "OptionsEffects" }
        OptionsVolume { objectName: "Voice"; channel: VolumeSetter.Voice; spriteName: "options_voice"; captionKey: "OptionsVoice" }
    }
}
