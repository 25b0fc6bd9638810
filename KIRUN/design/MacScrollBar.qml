import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// A slim overlay scroll bar that shows while scrolling or hovered.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: 0.08

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: width / 2
        color: Qt.rgba(0, 0, 0, bar.pressed ? 0.45 : 0.3)
        opacity: bar.policy === T.ScrollBar.AlwaysOn || bar.active || bar.hovered ? 1 : 0
        visible: bar.size < 1

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }
    }
}
