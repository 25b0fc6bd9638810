import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The compact ink capsule of forms and cards: white semibold label (with a
// symbol before it when `symbol` names one), 20 pt in from each side, 36 pt
// high, a little lighter while pressed.
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    // A name of the symbol table, or empty for the label alone.
    property string symbol

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    leftPadding: 20
    rightPadding: 20
    topPadding: 0
    bottomPadding: 0

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            visible: control.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: control.symbol
            size: 14
            color: Theme.white
        }
        ManropeText {
            objectName: "inkLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            size: 14
            weight: Font.DemiBold
            color: Theme.white
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: height / 2
        color: Theme.ink
        opacity: control.down ? 0.82 : 1
        FocusRing { control: control }
    }
}
