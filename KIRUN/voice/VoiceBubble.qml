pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Voice

// One voice note of a conversation: its play control, a waveform that fills
// while it plays, its length, its text and the other side of its
// translation. Mine stands at the trailing edge on ink, received notes at
// the leading edge on white.
Item {
    id: root
    objectName: "voiceBubble"

    required property string noteId
    required property string voiceId
    required property bool mine
    required property string text
    // The translation of an own note, or the words as spoken of a received one.
    property string other: ""
    property bool hasOther: false
    property int secs: 0
    // The conversation's PeopleModel, which opens the audio.
    property QtObject model: null

    readonly property bool playing: VoicePlayer.playingID === noteId
    readonly property bool loading: VoicePlayer.loadingID === noteId
    readonly property var heights: VoicePlayer.waveHeights(voiceId.length > 0 ? voiceId : noteId, 30)
    readonly property int lit: playing ? Math.floor(30 * VoicePlayer.progress) : 0
    readonly property color content: mine ? "white" : Theme.ink

    implicitWidth: parent ? parent.width : 268
    implicitHeight: card.height

    Item {
        id: card
        width: 268
        height: column.implicitHeight + 20
        // Anchors follow the layout direction: mine stand at the trailing edge.
        anchors.right: root.mine ? parent.right : undefined
        anchors.left: root.mine ? undefined : parent.left

        GlassSurface {
            anchors.fill: parent
            radius: 18
        }
        Rectangle {
            anchors.fill: parent
            visible: root.mine
            radius: 18
            color: Theme.ink
        }

        ColumnLayout {
            id: column
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 6

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                AbstractButton {
                    id: play
                    objectName: "voicePlay"
                    Accessible.onPressAction: if (play.enabled) play.clicked()
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    Accessible.name: root.playing ? qsTranslate("Default", "Pause")
                        : (root.mine || !root.hasOther ? qsTranslate("Default", "Play") : qsTranslate("Default", "Play the translation"))
                    onClicked: VoicePlayer.play(root.noteId, root.voiceId, root.model)
                    background: Rectangle {
                        radius: 18
                        color: root.mine ? "white" : Theme.ink
                    }
                    contentItem: Item {
                        ActivityIndicator {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            visible: root.loading
                            running: root.loading
                            color: root.mine ? Theme.ink : "white"
                        }
                        SymbolIcon {
                            anchors.centerIn: parent
                            visible: !root.loading
                            name: root.playing ? "pause.fill" : "play.fill"
                            size: 14
                            weight: Font.Bold
                            color: root.mine ? Theme.ink : "white"
                        }
                    }
                }

                Row {
                    id: wave
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2
                    Accessible.ignored: true
                    Repeater {
                        model: root.heights
                        Rectangle {
                            id: bar
                            required property int index
                            required property int modelData
                            width: 3
                            height: bar.modelData
                            radius: 1.5
                            anchors.verticalCenter: wave.verticalCenter
                            color: root.content
                            opacity: bar.index < root.lit ? (root.mine ? 1.0 : 0.9) : (root.mine ? 0.4 : 0.35)
                        }
                    }
                }

                ManropeText {
                    text: VoicePlayer.durationText(root.secs)
                    size: 12
                    weight: Font.DemiBold
                    color: root.mine ? Qt.rgba(1, 1, 1, 0.7) : Theme.muted
                }
            }

            ManropeText {
                visible: root.text.length > 0
                Layout.fillWidth: true
                text: root.text
                size: 14
                weight: Font.Medium
                color: root.content
                wrapMode: Text.Wrap
            }

            ManropeText {
                visible: root.hasOther
                Layout.fillWidth: true
                text: root.mine ? qsTranslate("Default", "translated: %1").arg(root.other)
                    : qsTranslate("Default", "original: %1").arg(root.other)
                size: 12
                color: root.mine ? Qt.rgba(1, 1, 1, 0.6) : Theme.muted
                wrapMode: Text.Wrap
            }
        }
    }
}
