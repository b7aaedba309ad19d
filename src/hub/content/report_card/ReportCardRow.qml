import QtQuick
import Orbisk

// A root subject of the report card, with its parts below it.
ReportCardRowFace {
    subRowTemplate: Component { ReportCardSubRow {} }
}
