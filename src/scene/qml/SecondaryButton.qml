import QtQuick
import Orbisk

// The choice beside a primary button.
Button {}
