import QtQuick
import Orbisk

// The island's page, under the top bar.
HubPanel {

    IslandPanelUI {}
    AlphaTween { group: 3; duration: Theme.fast / 1000 }

    Page {}
}
