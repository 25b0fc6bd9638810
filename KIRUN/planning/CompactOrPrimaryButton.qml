import QtQuick
import Kirun.Design

// The submit capsule of a new plan and of the proposal card: drawn exactly
// like the compact ink button, a style of its own so the two can part. While
// `busy` it shows a spinner instead of its title.
CompactInkButton {
    id: control

    property bool busy: false

    contentItem: Item {
        implicitWidth: control.busy ? 20 : children[0].implicitWidth
        implicitHeight: 20
        ManropeText {
            objectName: "compactOrPrimaryLabel"
            anchors.centerIn: parent
            visible: !control.busy
            text: control.text
            size: 14
            weight: Font.DemiBold
            color: Theme.white
        }
        ActivityIndicator {
            objectName: "compactOrPrimaryWorking"
            anchors.centerIn: parent
            width: 20
            height: 20
            color: Theme.white
            visible: control.busy
            running: control.busy
        }
    }
}
