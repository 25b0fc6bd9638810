import QtQuick
import QtQuick.Layouts
import Kirun.Design

// In place of the messages with a person who has no account: a quiet dashed
// box saying they have no KIRUN yet and how to invite them.
Item {
    id: note

    property string name

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 36 + 8

    // The dashed outline: 5 points drawn, 4 left out.
    Canvas {
        anchors.fill: box
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.strokeStyle = Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.18)
            context.lineWidth = 1.5
            context.setLineDash([5 / 1.5, 4 / 1.5])
            context.beginPath()
            context.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 18, 18)
            context.stroke()
        }
    }
    Item {
        id: box
        y: 8
        width: note.width
        height: column.implicitHeight + 36
        ColumnLayout {
            id: column
            x: 18
            y: 18
            width: box.width - 36
            spacing: 6
            SymbolIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "bubble.left"
                size: 24
                weight: Font.DemiBold
                color: Theme.muted
                Accessible.ignored: true
            }
            ManropeText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Default", "%1 has no KIRUN yet").arg(note.name)
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            ManropeText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Default", "When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.")
                size: 14
                color: Theme.muted
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }
}
