import QtQuick
import Kirun.Design
import QtQuick.Templates as T
import QtQuick.Layouts

// The secondary action beside a primary one: a white capsule with a thin grey
// border, as wide as the space it is given.
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 10
    opacity: enabled ? 1 : 0.4

    contentItem: ManropeText {
        text: control.text
        size: 14
        weight: Font.DemiBold
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        implicitHeight: 40
        radius: height / 2
        color: control.down ? Theme.paper : Theme.white
        border.width: 1
        border.color: Theme.line
        FocusRing { control: control }
    }
}
