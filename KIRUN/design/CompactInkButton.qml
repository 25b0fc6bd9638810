import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The compact ink capsule of forms and cards: white semibold label, 20 pt in
// from each side, 36 pt high, a little lighter while pressed.
T.Button {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 36
    leftPadding: 20
    rightPadding: 20
    topPadding: 0
    bottomPadding: 0

    contentItem: ManropeText {
        text: control.text
        size: 14
        weight: Font.DemiBold
        color: Theme.white
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 36
        radius: height / 2
        color: Theme.ink
        opacity: control.down ? 0.82 : 1
        FocusRing { control: control }
    }
}
