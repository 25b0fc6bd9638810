import QtQuick
import Kirun.Design
import QtQuick.Templates as T
import QtQuick.Layouts

// An action on the desktop screens: a capsule sized to its label, dark and
// filled or a white ghost with a grey border, regular (44) or small (34).
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    property bool ghost: false
    property bool small: false
    // The label's colour (a destructive action passes the danger colour).
    property color foreground: ghost ? MacTheme.ink : "#fafafa"

    readonly property real pillHeight: small ? 34 : 44

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: pillHeight
    Layout.preferredHeight: pillHeight
    Layout.maximumHeight: pillHeight
    leftPadding: small ? 14 : 20
    rightPadding: small ? 14 : 20
    topPadding: 0
    bottomPadding: 0
    opacity: enabled ? 1 : 0.4

    contentItem: ManropeText {
        text: control.text
        size: 14
        weight: Font.Medium
        color: control.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: control.pillHeight
        radius: height / 2
        color: control.ghost ? MacTheme.white : MacTheme.ink
        // A ghost pill shows no pressed state; a filled one fades its fill.
        opacity: !control.ghost && control.down ? 0.85 : 1
        border.width: control.ghost ? 1 : 0
        border.color: MacTheme.line
        FocusRing { control: control }
    }
}
