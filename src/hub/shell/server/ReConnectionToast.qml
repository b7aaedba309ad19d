import QtQuick
import Orbisk

ConnectionNotice {
    tone: Theme.Success
    spriteName: "success"
    textKey: "hub_connection_back"

    ServerReConnectionPanelUI { m_present_time: 3 }
}
