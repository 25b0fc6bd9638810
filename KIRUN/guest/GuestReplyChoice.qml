import QtQuick
import QtQuick.Controls
import Kirun.Design

// One answer of the invitee: a capsule, dark while it is the answer on record.
AbstractButton {
    id: choice
    Accessible.onPressAction: if (choice.enabled) choice.clicked()

    property bool selected: false

    height: 38
    background: Rectangle {
        radius: height / 2
        color: choice.selected ? Theme.ink : Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.06)
    }
    contentItem: ManropeText {
        text: choice.text
        size: 14
        weight: Font.DemiBold
        color: choice.selected ? "white" : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
