import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The bubble of a text or call note: ink at the trailing edge for the user's
// own, white at the leading edge for received ones, at most 290 points wide.
Item {
    id: bubble

    property bool mine: false
    property string kind: "text"
    property string text
    property string secondLine
    property bool edited: false
    property bool offersJoin: false
    // The person's name, for a received call.
    property string name

    signal joined

    readonly property color content: mine ? "white" : Theme.ink
    readonly property real maxWidth: 290

    implicitWidth: parent ? parent.width : maxWidth
    implicitHeight: shape.height

    Rectangle {
        id: shape
        anchors.right: bubble.mine ? parent.right : undefined
        anchors.left: bubble.mine ? undefined : parent.left
        width: Math.min(bubble.maxWidth, column.implicitWidth + 24)
        height: column.implicitHeight + 20
        radius: 18
        color: bubble.mine ? Theme.ink : Theme.white
        border.width: bubble.mine ? 0 : 1
        border.color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.08)

        ColumnLayout {
            id: column
            x: 12
            y: 10
            width: shape.width - 24
            spacing: 3
            ManropeText {
                objectName: "noteText"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                Layout.maximumWidth: bubble.maxWidth - 24
                text: bubble.kind === "call"
                    ? (bubble.mine ? qsTranslate("Default", "You called")
                                   : qsTranslate("Default", "%1 wants to talk").arg(bubble.name))
                    : bubble.text
                size: 14
                weight: Font.Medium
                color: bubble.content
                wrapMode: Text.Wrap
            }
            ManropeText {
                objectName: "secondLine"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: bubble.kind !== "call" && bubble.secondLine !== ""
                Layout.fillWidth: true
                Layout.maximumWidth: bubble.maxWidth - 24
                text: bubble.secondLine
                size: 12
                color: bubble.mine ? Qt.rgba(1, 1, 1, 0.6) : Theme.muted
                wrapMode: Text.Wrap
            }
            ManropeText {
                objectName: "editedMark"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: bubble.kind !== "call" && bubble.edited
                text: qsTranslate("People", "edited")
                size: 11
                weight: Font.Medium
                color: bubble.mine ? Qt.rgba(1, 1, 1, 0.5) : Theme.faint
            }
            ManropeText {
                objectName: "joinCall"
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: bubble.joined()
                visible: bubble.kind === "call" && !bubble.mine && bubble.offersJoin
                text: qsTranslate("Default", "Join")
                size: 14
                weight: Font.DemiBold
                color: Theme.accentDeep
                TapHandler {
                    onTapped: bubble.joined()
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
