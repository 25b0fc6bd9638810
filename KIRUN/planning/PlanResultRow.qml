import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// One row of the search panel: a title and its detail, clickable all over.
// It takes no focus: the search input keeps it while a row is pressed.
T.AbstractButton {
    id: row
    Accessible.name: row.title
    Accessible.description: row.detail
    Accessible.onPressAction: if (row.enabled) row.clicked()

    property string title
    property string detail
    // The row the keyboard moved to.
    property bool current: false

    focusPolicy: Qt.NoFocus
    implicitHeight: 34
    leftPadding: 14
    rightPadding: 14

    contentItem: Row {
        spacing: 8
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            size: 14
            weight: Font.Medium
            color: Theme.ink
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.detail
            size: 12
            color: Theme.muted
        }
    }
    background: Rectangle {
        color: row.current ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.08)
            : row.hovered ? Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.04) : "transparent"
    }
}
