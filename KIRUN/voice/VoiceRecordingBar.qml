pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Voice

// A running recording inside the composer: while held, a dot, the time and
// the slide hint; once locked, a delete button, the dot, the time and the
// newest levels.
Item {
    id: root

    required property VoiceRecorder recorder
    readonly property bool locked: recorder.phase === VoiceRecorder.Locked
    // The meter shows the newest 24 levels, oldest first.
    readonly property int shownLevels: Math.min(24, recorder.levels.length)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(46, row.implicitHeight)
    Accessible.role: Accessible.Grouping

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 10

        AbstractButton {
            objectName: "recordingDelete"
            Accessible.onPressAction: if (enabled) clicked()
            visible: root.locked
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            Accessible.name: qsTranslate("Default", "Delete recording")
            onClicked: root.recorder.cancel()
            contentItem: SymbolIcon {
                name: "trash"
                size: 18
                weight: Font.DemiBold
            }
        }

        Rectangle {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            radius: 5
            color: Qt.rgba(217 / 255, 45 / 255, 32 / 255, 1)
            Accessible.ignored: true
        }

        ManropeText {
            text: VoicePlayer.durationText(root.recorder.elapsed)
            size: 16
            weight: Font.DemiBold
        }

        Item {
            visible: root.locked
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            Accessible.ignored: true

            Row {
                id: meter
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Repeater {
                    model: root.shownLevels

                    Rectangle {
                        id: level
                        required property int index

                        width: 3
                        height: root.recorder.levels[root.recorder.levels.length - root.shownLevels + level.index] * 20 + 4
                        radius: 1.5
                        anchors.verticalCenter: meter.verticalCenter
                        color: Theme.ink
                        opacity: 0.5
                    }
                }
            }
        }

        ManropeText {
            visible: !root.locked
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Default", "‹ Slide left to cancel")
            size: 14
            weight: Font.DemiBold
            color: Theme.muted
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(font.pixelSize * 0.7)
        }
    }
}
