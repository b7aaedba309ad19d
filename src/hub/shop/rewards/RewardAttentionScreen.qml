import QtQuick
import QtQuick.Layouts
import Orbisk

// Asks a guest to sign in, so that a reward can reach them.
HubDialog {
    depth: Layer.Alert
    spriteName: "art_reward"
    titleKey: "reward_attention_title"
    textKey: "reward_attention_text"
    defaultButton: signIn
    cancelButton: later
    buttons: [
        SecondaryButton { id: later; objectName: "Close"; textKey: "reward_later"; onClicked: attention.DoButtonClosePressed() },
        PrimaryButton { id: signIn; objectName: "Ok"; textKey: "hub_sign_in"; onClicked: attention.DoButtonOkPressed() }
    ]
    RewardAttentionPanelUI { id: attention }
}
