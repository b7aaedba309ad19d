import QtQuick
import Orbisk

// The game's options. What is written inside it stands below the form; that includes its manager:
//
//     OptionsDialog { id: options; GenericOptionsEscapePanelManager { startsShown: false; applyButton: options.applyClickable } }
GamePanel {
    id: root

    default property alias extra: dialog.content
    property alias applyClickable: applyClick
    property alias mobile: form.mobile

    objectName: "OptionsPanel"
    depth: Layer.Dialog

    Dialog {
        id: dialog
        titleKey: "OptionsTitle"
        maxWidth: Viewport.portrait ? Theme.pageWidth / 1.7 : Theme.pageWidth - Theme.topBarHeight
        defaultButton: apply
        cancelButton: cancel
        buttons: [
            SecondaryButton { id: cancel; objectName: "Cancel"; textKey: "Cancel"; GenericClickable {} },
            PrimaryButton { id: apply; objectName: "Apply"; textKey: "Apply"; GenericClickable { id: applyClick } }
        ]

        OptionsForm { id: form; languageList: languages.manager; resolutionList: resolutions.manager }
    }
    LanguageListDialog { id: languages; toggleGroup: root.mobile ? 901 : 902 }
    ResolutionListDialog { id: resolutions }
}
