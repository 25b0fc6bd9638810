import QtQuick
import QtQuick.Controls
import Kirun.Design

// A work's picture: the uploaded one filling the square, else the one the
// service found fitted inside it, else the add-picture symbol; veiled while
// a picture uploads. An address that is no web address counts as none, so
// the next one shows; a picture that fails to load leaves its place empty.
Rectangle {
    id: thumb

    property string imageUrl
    property string foundUrl
    property bool uploading: false

    // The addresses the app loads pictures from; "" for any other text.
    readonly property string picture: Design.avatarPhotoUrl(imageUrl)
    readonly property string found: Design.avatarPhotoUrl(foundUrl)
    readonly property bool hasPicture: picture !== ""
    readonly property bool hasFound: !hasPicture && found !== ""

    radius: 14
    color: Theme.fill
    clip: true

    RoundPhoto {
        objectName: "workImage"
        anchors.fill: parent
        radius: thumb.radius
        visible: thumb.hasPicture
        source: thumb.picture
    }
    Image {
        objectName: "workFoundImage"
        anchors.fill: parent
        anchors.margins: 12
        visible: thumb.hasFound
        source: visible ? thumb.found : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    SymbolIcon {
        objectName: "workPlaceholder"
        anchors.centerIn: parent
        visible: !thumb.hasPicture && !thumb.hasFound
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
