import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Voice

// The voice views of a conversation, for review pictures.
Rectangle {
    id: root

    required property VoiceRecorder holding
    required property VoiceRecorder locked
    required property VoiceRecorder lockedFew
    required property QtObject people
    property bool rightToLeft: false

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    width: 460
    height: column.implicitHeight + 40
    color: Theme.fill

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14

        GlassSurface {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            radius: 25
            VoiceRecordingBar {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                recorder: root.holding
            }
        }
        GlassSurface {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            radius: 25
            VoiceRecordingBar {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                recorder: root.locked
            }
        }
        GlassSurface {
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            radius: 25
            VoiceRecordingBar {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                recorder: root.lockedFew
            }
        }
        VoicePendingBubble {
            Layout.fillWidth: true
            translated: true
        }
        VoicePendingBubble {
            Layout.fillWidth: true
            translated: false
        }
        VoiceBubble {
            Layout.fillWidth: true
            noteId: "mine-1"
            voiceId: "0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f"
            mine: true
            text: "See you on Thursday at the station."
            other: "Nos vemos el jueves en la estación."
            hasOther: true
            secs: 7
            model: root.people
        }
        VoiceBubble {
            Layout.fillWidth: true
            noteId: "theirs-1"
            voiceId: "6a1f7c2e-0000-4b11-8c22-3d4e5f607182"
            mine: false
            text: "Perfect, I'll bring the drawings."
            other: "Perfecto, traeré los dibujos."
            hasOther: true
            secs: 74
            model: root.people
        }
    }
}
