import QtQuick
import Kirun.Design

// A person's round picture: the photo when there is one, else the first
// letter of the name. A local stand-in until the profile screens' avatar lands.
Rectangle {
    id: avatar

    property string name
    property string photoUrl
    property real size: 34

    width: size
    height: size
    radius: size / 2
    color: "#e6e8f0"
    clip: true

    ManropeText {
        anchors.centerIn: parent
        visible: photo.status !== Image.Ready
        text: avatar.name.length > 0 ? avatar.name.charAt(0).toUpperCase() : ""
        size: avatar.size * 0.42
        weight: Font.Bold
        color: MacTheme.ink
    }
    Image {
        id: photo
        anchors.fill: parent
        source: avatar.photoUrl
        fillMode: Image.PreserveAspectCrop
        visible: status === Image.Ready
        asynchronous: true
    }
}
