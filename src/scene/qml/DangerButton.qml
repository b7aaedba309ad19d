import QtQuick
import Orbisk

// For what cannot be undone.
PrimaryButton { tone: Theme.Danger }
