import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// A full-width capsule of the confirmation: ink with a light label, or
// (`outline`) white with a thin border.
T.Button {
    id: control
    Accessible.onPressAction: if (control.enabled) control.clicked()

    property string symbol
    property bool outline: false

    implicitHeight: 52
    contentItem: Item {
        Row {
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.symbol !== ""
            name: control.symbol
            size: 16
            color: control.outline ? Theme.ink : Theme.paper
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            size: 16
            color: control.outline ? Theme.ink : Theme.paper
        }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: control.outline ? Theme.white : Theme.ink
        opacity: control.down ? 0.85 : 1
        border.width: control.outline ? 1 : 0
        border.color: Theme.line
    }
}
