import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Kirun.Design
import Kirun.History

// One saved call: a waveform mark, when it started and how long it lasted,
// and the first words of its transcript. The whole row is the click target.
AbstractButton {
    id: row
    Accessible.onPressAction: if (row.enabled) row.clicked()

    // The saved call the row shows.
    property savedCall call
    // The interface locale the start time is worded in.
    property string localeId: Qt.locale().name

    readonly property string title: HistoryText.callTitle(call, localeId)
    readonly property string previewText: call.preview.length > 0 ? call.preview : qsTr("No transcript kept")

    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: true
    Accessible.name: title + ", " + previewText

    background: Rectangle {
        color: row.down ? MacTheme.pressed : row.hovered ? MacTheme.hovered : "transparent"
        radius: 12
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 18
            color: MacTheme.inkWash

            // Waveform: five rounded bars.
            Row {
                anchors.centerIn: parent
                spacing: 2
                Repeater {
                    model: [6, 11, 15, 9, 5]
                    // Centred on the tallest bar without reaching for the
                    // parent, which a delegate loses while the row goes away.
                    Rectangle {
                        required property int modelData
                        y: (15 - height) / 2
                        width: 2.2
                        height: modelData
                        radius: 1.1
                        color: MacTheme.ink
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            ManropeText {
                objectName: "callRowTitle"
                Layout.fillWidth: true
                text: row.title
                size: 14
                weight: Font.DemiBold
                color: MacTheme.ink
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "callRowPreview"
                Layout.fillWidth: true
                text: row.previewText
                size: 12
                color: MacTheme.muted
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }

        // Chevron pointing to the trailing side.
        Shape {
            Layout.preferredWidth: 7
            Layout.preferredHeight: 12
            antialiasing: true
            ShapePath {
                strokeColor: MacTheme.muted
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 1; startY: 1
                PathLine { x: 6; y: 6 }
                PathLine { x: 1; y: 11 }
            }
        }
    }
}
