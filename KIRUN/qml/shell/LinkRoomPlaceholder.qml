import QtQuick
import Kirun

// The screen of a call link opened while signed in, until the link-room
// screens land: which room, and a way back. Joining always needs a press.
Rectangle {
    id: room

    property var coverItem
    readonly property ShellTheme theme: ShellTheme {}

    color: theme.white

    Column {
        anchors.centerIn: parent
        spacing: 18
        Text {
            objectName: "linkRoomCode"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Mac", "Call link %1").arg(room.coverItem || "")
            font.family: room.theme.family
            font.pixelSize: 22
            font.weight: Font.Bold
            color: room.theme.ink
        }
        Rectangle {
            objectName: "linkRoomClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 44
            radius: 22
            border.color: room.theme.ink
            border.width: 1.5
            Text {
                anchors.centerIn: parent
                text: qsTranslate("Mac", "Close")
                font.family: room.theme.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: room.theme.ink
            }
            MouseArea {
                anchors.fill: parent
                onClicked: CloseWindow.close()
            }
        }
    }
}
