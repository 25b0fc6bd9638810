import QtQuick
import Kirun.Design
import QtQuick.Layouts
import QtQuick.Templates as T

// The orange filled button of the guest screens: a navy label, as wide as
// the space it is given, at least 56 points high.
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    leftPadding: 20
    rightPadding: 20

    contentItem: ManropeText {
        text: control.text
        size: 17
        weight: Font.ExtraBold
        color: Theme.navy
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitHeight: 56
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.accent
            opacity: control.down ? 0.85 : 1
        }
        FocusRing {
            control: control
            cornerRadius: 16
        }
    }
}
