import QtQuick
import Kirun.Design

// What stays of a note deleted for both people: a dashed outline with
// "Message deleted", as wide as its words.
Item {
    id: bubble

    property bool mine: false

    implicitWidth: parent ? parent.width : 200
    implicitHeight: shape.height

    Item {
        id: shape
        anchors.right: bubble.mine ? parent.right : undefined
        anchors.left: bubble.mine ? undefined : parent.left
        width: row.implicitWidth + 24
        height: row.implicitHeight + 18

        Canvas {
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.12)
                ctx.lineWidth = 1
                ctx.setLineDash([4, 3])
                ctx.beginPath()
                ctx.roundedRect(0.5, 0.5, width - 1, height - 1, 18, 18)
                ctx.stroke()
            }
        }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "nosign"
                size: 12
                weight: Font.DemiBold
                color: Theme.muted
            }
            ManropeText {
                objectName: "deletedText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("People", "Message deleted")
                size: 13
                weight: Font.Medium
                // Arabic script has no slanted form in the app's fonts.
                font.italic: !LayoutMirroring.enabled
                color: Theme.muted
            }
        }
    }
}
