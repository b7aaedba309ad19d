import QtQuick
import Orbisk

ConnectionNotice {
    tone: Theme.Danger
    spriteName: "hub_no_connection"
    textKey: "hub_connection_lost"

    ServerLostConnectionPanelUI { m_present_time: 3 }
}
