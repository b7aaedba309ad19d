import QtQuick
import Orbisk

// A hub panel that is a Page: an opaque ground and a centred column of what is written inside it.
HubPanel {
    default property alias content: page.content
    property alias page: page
    property alias title: page.title
    property alias titleKey: page.titleKey
    property alias titleLabel: page.titleLabel
    property alias color: page.color
    property alias padding: page.padding
    property alias spacing: page.spacing
    property alias maxContentWidth: page.maxContentWidth

    Page { id: page }
}
