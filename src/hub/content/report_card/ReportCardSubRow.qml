import QtQuick
import Orbisk

// A part of a subject on the report card.
ReportCardRowFace {
    isSub: true
}
