import QtQuick
import Kirun.Design

// The picture of a person or an account: the photo once it has loaded, else
// the name's first character on a light grey circle (or a rounded square).
// Exactly `size` × `size`; hidden from accessibility, since the control
// around it carries the label. Only https photos load (http only from this
// machine); any other address keeps the letter.
Item {
    id: avatar

    property string name
    property real size: 34
    property string photoUrl
    property bool square: false

    readonly property real cornerRadius: square ? size * 0.28 : size / 2
    readonly property string initial: Design.avatarInitial(name)
    readonly property bool photoShown: photo.status === RoundPhoto.Ready

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: avatar.cornerRadius
        color: Theme.fill
    }
    ManropeText {
        objectName: "avatarInitial"
        anchors.centerIn: parent
        text: avatar.initial
        size: avatar.size * 0.4
        weight: Font.Bold
        color: Theme.ink
    }
    RoundPhoto {
        id: photo
        anchors.fill: parent
        radius: avatar.cornerRadius
        source: Design.avatarPhotoUrl(avatar.photoUrl)
        visible: avatar.photoShown
    }
}
