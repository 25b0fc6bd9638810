import QtQuick
import Kirun

// The room of a link opened while signed out, put on the window's stage once
// the welcome screen is in its sign-in stage; closing it clears the room.
// (Its own file: the stage makes the screen outside the welcome screen.)
MacCover {
    id: cover

    // The root model: welcomeRoom.
    required property var app
    property bool signInStage: false

    item: signInStage ? app.welcomeRoom || "" : ""
    // The guest's screens load only when a room link comes.
    screenSource: Qt.resolvedUrl("../Guest/GuestFlowView.qml")
    onCloseRequested: cover.app.welcomeRoom = ""
}
