import QtQuick
import Kirun
import Kirun.Design

// The screen of a call link opened while signed in, until the link-room
// screens land: which room, a way back, and "Join", which opens the call as
// a member. Joining always needs a press.
Rectangle {
    id: room

    property var coverItem
    property bool joined: false

    color: MacTheme.white

    // The call, made with its room once "Join" is pressed.
    Loader {
        id: call
        objectName: "linkRoomCall"
        anchors.fill: parent
    }

    Column {
        visible: !room.joined
        anchors.centerIn: parent
        spacing: 18
        ManropeText {
            objectName: "linkRoomCode"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Mac", "Call link %1").arg(room.coverItem || "")
            size: 22
            weight: Font.Bold
            color: MacTheme.ink
        }
        Rectangle {
            objectName: "linkRoomJoin"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 44
            radius: 22
            color: MacTheme.ink
            ManropeText {
                anchors.centerIn: parent
                text: qsTranslate("Mac", "Join")
                size: 14
                weight: Font.DemiBold
                color: MacTheme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    room.joined = true
                    call.setSource(Qt.resolvedUrl("qrc:/qt/qml/Kirun/Call/CallView.qml"), { roomID: room.coverItem || "" })
                }
            }
        }
        Rectangle {
            objectName: "linkRoomClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 44
            radius: 22
            border.color: MacTheme.ink
            border.width: 1.5
            ManropeText {
                anchors.centerIn: parent
                text: qsTranslate("Mac", "Close")
                size: 14
                weight: Font.DemiBold
                color: MacTheme.ink
            }
            MouseArea {
                anchors.fill: parent
                onClicked: CloseWindow.close()
            }
        }
    }
}
