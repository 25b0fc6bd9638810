import QtQuick
import QtQuick.Controls
import Kirun.Design

// A work's picture: the uploaded one filling the square, else the one the
// service found fitted inside it, else the add-picture symbol; veiled while
// a picture uploads.
Rectangle {
    id: thumb

    property string imageUrl
    property string foundUrl
    property bool uploading: false

    radius: 14
    color: Theme.fill
    clip: true

    Image {
        anchors.fill: parent
        visible: thumb.imageUrl !== ""
        source: thumb.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Image {
        anchors.fill: parent
        anchors.margins: 12
        visible: thumb.imageUrl === "" && thumb.foundUrl !== ""
        source: visible ? thumb.foundUrl : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    SymbolIcon {
        anchors.centerIn: parent
        visible: thumb.imageUrl === "" && thumb.foundUrl === ""
        name: "photo.badge.plus"
        size: 22
        color: Theme.muted
    }
    Rectangle {
        anchors.fill: parent
        visible: thumb.uploading
        color: Qt.rgba(1, 1, 1, 0.6)
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
}
