import QtQuick

// A plain row of the account menu: a divider line, then the title.
Column {
    id: row

    property string title
    property bool quiet: false
    readonly property ShellTheme theme: ShellTheme {}

    signal tapped

    width: parent ? parent.width : 268
    spacing: 0

    Rectangle {
        width: row.width
        height: 1
        color: row.theme.divider
    }
    Item {
        width: row.width
        height: Math.max(42, label.implicitHeight)
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            text: row.title
            font.family: row.theme.family
            font.pixelSize: 14
            color: row.quiet ? row.theme.muted : row.theme.ink
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.tapped()
        }
    }
}
