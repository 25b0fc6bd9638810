import QtQuick
import Kirun.Design
import QtQuick.Templates as T
import QtQuick.Layouts

// The main action of a screen, card or sheet: a dark capsule as wide as the
// space it is given, at least 40 points high.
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
        color: Theme.paper
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    background: Item {
        implicitHeight: 40
        Rectangle {
            // Only the capsule fades while pressed; the label keeps full strength.
            anchors.fill: parent
            radius: height / 2
            color: Theme.ink
            opacity: control.down ? 0.82 : 1
        }
        FocusRing { control: control }
    }
}
