import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations
import Kirun.Voice

// The composer of a conversation: the text field (one to six lines, Return
// sends) or, while recording, the recording bar with its delete control;
// the round button that sends, finishes the recording or starts one, with a
// progress mark in its place while something is sent; and above them the
// held recording's bar.
ColumnLayout {
    id: composer

    required property PersonViewState chat
    // A VoiceRecorder.
    required property var recorder

    readonly property bool recording: recorder.phase !== VoiceRecorder.Idle
    readonly property bool busy: chat.sending || chat.voiceSending

    function focusText() {
        field.forceActiveFocus()
    }

    spacing: 8

    HeldVoiceBar {
        objectName: "heldVoiceBar"
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        visible: composer.chat.hasHeldVoice && !composer.recording
        onListen: composer.chat.listenHeld()
        onRecordAgain: composer.chat.recordAgain()
        onDeleted: composer.chat.deleteHeld()
        onSend: composer.chat.sendHeld()
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            Layout.preferredHeight: Math.max(56, (composer.recording ? recordingRow.implicitHeight : field.height) + 30)
            radius: 28
            color: MacTheme.fill

            TextArea {
                id: field
                objectName: "composerField"
                // No label shows: the prompt in the empty field says what it is for.
                Accessible.name: composer.chat.placeholder
                visible: !composer.recording
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44
                height: Math.min(implicitHeight, topPadding + bottomPadding + 6 * fontMetrics.lineSpacing)
                padding: 0
                background: null
                placeholderText: composer.chat.placeholder
                placeholderTextColor: MacTheme.muted
                color: MacTheme.ink
                font: Design.manrope(14, Font.Normal)
                wrapMode: TextEdit.Wrap
                text: composer.chat.draft
                onTextChanged: {
                    if (text !== composer.chat.draft)
                        composer.chat.draft = text
                }
                Keys.onReturnPressed: event => {
                    if (event.modifiers & Qt.ShiftModifier) {
                        event.accepted = false
                        return
                    }
                    composer.chat.submit()
                }
                Keys.onEnterPressed: composer.chat.submit()
            }
            FontMetrics {
                id: fontMetrics
                font: field.font
            }
            RowLayout {
                id: recordingRow
                visible: composer.recording
                anchors.verticalCenter: parent.verticalCenter
                x: 22
                width: parent.width - 44
                // Its own delete control throws the recording away.
                VoiceRecordingBar {
                    objectName: "recordingBar"
                    Layout.fillWidth: true
                    recorder: composer.recorder
                }
            }
        }

        Item {
            Layout.alignment: Qt.AlignBottom
            implicitWidth: 56
            implicitHeight: 56
            ActivityIndicator {
                objectName: "composerProgress"
                anchors.centerIn: parent
                width: 24
                height: 24
                color: MacTheme.ink
                visible: composer.busy
                running: visible
            }
            InkCircleButton {
                objectName: "roundButton"
                anchors.fill: parent
                visible: !composer.busy
                symbol: composer.chat.hasText || composer.recording ? "arrow.up" : "mic"
                symbolSize: 20
                label: composer.chat.hasText ? qsTranslate("Default", "Send")
                    : composer.recording ? qsTranslate("Default", "Send voice message")
                    : qsTranslate("Default", "Record a voice message")
                onClicked: composer.chat.pressRound()
            }
        }
    }

    // Escape throws away a running recording, and only then.
    Shortcut {
        sequence: "Escape"
        enabled: composer.recording
        onActivated: composer.chat.discardRecording()
    }
}
