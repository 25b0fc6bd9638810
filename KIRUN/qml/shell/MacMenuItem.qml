import QtQuick
import Kirun.Design

// A plain row of the account menu: a divider line, then the title.
Column {
    id: row

    property string title
    property bool quiet: false

    signal tapped

    Accessible.role: Accessible.MenuItem
    Accessible.name: row.title
    Accessible.onPressAction: row.tapped()

    width: parent ? parent.width : 268
    spacing: 0
    activeFocusOnTab: true
    Keys.onSpacePressed: row.tapped()
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()

    Rectangle {
        width: row.width
        height: 1
        color: MacTheme.divider
    }
    Item {
        width: row.width
        height: Math.max(42, label.implicitHeight)
        ManropeText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            text: row.title
            size: 14
            color: row.quiet ? MacTheme.muted : MacTheme.ink
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.tapped()
        }
        ItemFocusRing { target: row; anchors.margins: 0; cornerRadius: 8 }
    }
}
