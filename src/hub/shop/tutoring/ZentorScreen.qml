import QtQuick
import Orbisk

// The tutoring family's page, under the top bar.
HubPanel {

    ZentorPanelUI {}
    AlphaTween { group: 3; duration: Theme.fast / 1000 }

    Page {}
}
