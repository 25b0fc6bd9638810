import QtQuick
import QtQuick.Controls
import Kirun.Design

// The user's own voice message while it is sent: a spinner and what happens
// to it, at the trailing edge.
Item {
    id: root

    required property bool translated

    implicitWidth: parent ? parent.width : bubble.width
    implicitHeight: bubble.height

    Rectangle {
        id: bubble
        anchors.right: parent.right
        width: row.implicitWidth + 24
        height: row.implicitHeight + 24
        radius: 18
        color: Theme.ink

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            opacity: 0.85

            ActivityIndicator {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                running: true
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.translated ? qsTranslate("Default", "Translating and voicing…") : qsTranslate("Default", "Sending…")
                size: 13
                weight: Font.DemiBold
                color: "white"
            }
        }
    }
}
