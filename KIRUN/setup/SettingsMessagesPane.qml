import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Setup
import Kirun.Notes

// The "Messages" tab: keeping call transcripts, beside the sealed messages
// and linked browsers.
RowLayout {
    id: pane

    required property ProfileModel profile

    spacing: 16

    MacCardBox {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        MacCap { title: qsTranslate("Mac", "Conversation text") }
        CheckBox {
            id: keep
            objectName: "keepTranscripts"
            Accessible.onPressAction: if (keep.enabled) { keep.toggle(); keep.clicked() }
            Accessible.onToggleAction: if (keep.enabled) { keep.toggle(); keep.clicked() }
            Layout.fillWidth: true
            checked: pane.profile.keepTranscripts
            onToggled: pane.profile.keepTranscripts = checked
            FocusRing { parent: keep.indicator; control: keep; cornerRadius: 4 }
            // The style places its box at the leading edge only for a check
            // box with a text (without one it centres the box over the
            // content), so the title is the text, drawn by the content.
            text: qsTranslate("Mac", "Keep call transcripts")
            spacing: 8
            contentItem: Column {
                leftPadding: keep.mirrored ? 0 : keep.indicator.width + keep.spacing
                rightPadding: keep.mirrored ? keep.indicator.width + keep.spacing : 0
                spacing: 2
                ManropeText {
                    objectName: "keepTranscriptsTitle"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    text: keep.text
                    size: 14
                    weight: Font.Medium
                    color: MacTheme.ink
                }
                ManropeText {
                    objectName: "keepTranscriptsNote"
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    text: qsTranslate("Mac", "Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.")
                    size: 12
                    color: MacTheme.muted
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    MacCardBox {
        objectName: "messagesSlot"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        MacCap { title: qsTranslate("Mac", "Messages") }
        MessagesSection {
            objectName: "messagesSection"
            Layout.fillWidth: true
        }
    }
}
