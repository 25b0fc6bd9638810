import QtQuick
import QtQuick.Layouts
import Kirun.Design

// One line of status with a dot: red when failed, green when ok, else grey.
RowLayout {
    id: note

    property string text
    property bool ok: false
    property bool failed: false

    readonly property color dotColor: failed ? CallTheme.red : (ok ? CallTheme.green : CallTheme.neutral)

    spacing: 8
    implicitHeight: 36

    Rectangle {
        objectName: "noteDot"
        width: 8
        height: 8
        radius: 4
        color: note.dotColor
    }
    ManropeText {
        objectName: "noteText"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.fillWidth: true
        text: note.text
        size: 13
        weight: Font.DemiBold
        color: CallTheme.slate
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
