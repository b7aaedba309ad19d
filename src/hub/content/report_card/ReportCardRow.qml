import QtQuick
import Orbisk

// A row of the report card's pool: the card fills it with a root subject or with one of its parts as it scrolls.
ReportCardRowFace {}
