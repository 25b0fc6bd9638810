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
            Layout.fillWidth: true
            checked: pane.profile.keepTranscripts
            onToggled: pane.profile.keepTranscripts = checked
            Accessible.name: qsTranslate("Mac", "Keep call transcripts")
            contentItem: Column {
                leftPadding: keep.indicator.width + 8
                spacing: 2
                ManropeText {
                    width: parent.width - parent.leftPadding
                    text: qsTranslate("Mac", "Keep call transcripts")
                    size: 14
                    weight: Font.Medium
                    color: MacTheme.ink
                }
                ManropeText {
                    width: parent.width - parent.leftPadding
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
