import QtQuick
import Kirun.Design

// A short text in a rounded capsule sized to it: counts and language tags.
Rectangle {
    id: capsule

    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.size
    property alias textWeight: label.weight
    property real sidePadding: 6
    property real minimumWidth: 0

    implicitWidth: Math.max(minimumWidth, label.implicitWidth + 2 * sidePadding)

    ManropeText {
        id: label
        anchors.centerIn: parent
    }
}
