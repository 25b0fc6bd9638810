import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// A quiet compact capsule: the ink label (after a symbol when `symbol` names
// one) on a faint ink capsule that darkens a little while pressed.
T.Button {
    id: control
    Accessible.onPressAction: if (control.enabled) control.clicked()

    property string symbol

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    leftPadding: 18
    rightPadding: 18
    topPadding: 0
    bottomPadding: 0

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            visible: control.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: control.symbol
            size: 14
            color: Theme.ink
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            size: 14
            weight: Font.DemiBold
            color: Theme.ink
        }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: height / 2
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, control.down ? 0.1 : 0.06)
        FocusRing { control: control }
    }
}
