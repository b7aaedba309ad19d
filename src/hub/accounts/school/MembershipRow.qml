import QtQuick
import QtQuick.Layouts
import Orbisk

// A row of the school page: as high as what it holds, rounded to the nearest whole unit (a half to the even one),
// with 15 above and below.
Card {
    Layout.fillWidth: true
    verticalPadding: 15
    implicitHeight: halfEven(contentHeight) + 2 * verticalPadding

    function halfEven(value) {
        const whole = Math.floor(value);
        const rest = value - whole;
        return rest > 0.5 || (rest === 0.5 && whole % 2 !== 0) ? whole + 1 : whole;
    }
}
