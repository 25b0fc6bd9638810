import QtQuick
import Kirun.Design

// A round control of the call screen: a 68-point disc with a symbol, and a
// caption under it. Active faces are white on navy; the end button is red.
Column {
    id: column

    property string symbol
    property string caption
    property string label
    property bool active: false
    property bool danger: false

    signal clicked

    spacing: 8

    Rectangle {
        id: face
        objectName: "face"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 68
        height: 68
        radius: 34
        color: column.danger ? CallTheme.red : (column.active ? Theme.navy : CallTheme.mist)
        opacity: tap.pressed ? 0.82 : 1

        SymbolIcon {
            objectName: "symbol"
            anchors.centerIn: parent
            name: column.symbol
            size: column.danger ? 26 : 24
            color: column.danger || column.active ? Theme.white : Theme.navy
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: column.clicked()
        }
        Accessible.role: Accessible.Button
        Accessible.name: column.label
        Accessible.onPressAction: column.clicked()
    }
    ManropeText {
        objectName: "caption"
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.caption
        size: 13
        weight: Font.DemiBold
        color: CallTheme.slate
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
