import QtQuick
import Kirun.Design

// One turn of a transcript: a bar (navy for mine, orange for the partner's),
// who spoke, the main line and, when there is one, the second line.
Item {
    id: row
    // One line of the transcript, read as one text: who, then what was said.
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.mainLine + (row.secondLine.length > 0 ? " " + row.secondLine : "")

    required property string label
    required property string mainLine
    required property string secondLine
    required property bool isMe

    implicitHeight: lines.implicitHeight + 24

    Rectangle {
        width: parent.width
        height: 1
        color: CallTheme.divider
    }
    Rectangle {
        id: bar
        objectName: "turnBar"
        anchors.left: parent.left
        y: 12
        width: 3
        height: lines.implicitHeight
        radius: 2
        color: row.isMe ? Theme.navy : Theme.accent
    }
    Column {
        id: lines
        anchors.left: bar.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        y: 12
        spacing: 4

        ManropeText {
            objectName: "turnLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft // mirrored in right-to-left layouts
            text: row.label.toLocaleUpperCase()
            size: 11
            weight: Font.Black
            tracking: 0.6
            color: CallTheme.slate
            elide: Text.ElideRight
        }
        ManropeText {
            objectName: "turnMain"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.mainLine
            size: 16
            weight: Font.Bold
            color: Theme.navy
            wrapMode: Text.Wrap
        }
        ManropeText {
            objectName: "turnSecond"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            visible: row.secondLine.length > 0
            text: row.secondLine
            size: 13
            color: CallTheme.slate
            wrapMode: Text.Wrap
        }
    }
}
