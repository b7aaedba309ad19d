import QtQuick
import QtQuick.Layouts
import Orbisk

// Says that there is no reward to take.
HubNotice {
    depth: Layer.Alert
    titleKey: "reward_empty_title"
    onAccepted: empty.DoButtonOkPressed()
    RewardEmptyPanelUI { id: empty }
}
