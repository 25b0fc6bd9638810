import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// The note of a first-time conversation. Incoming: the person wrote first,
// with a "Decline" when the host gives one. Outgoing: the user wrote first
// and may send up to three messages until the answer.
Rectangle {
    id: note

    property bool incoming: false
    property string name
    property bool canDecline: false

    signal declined

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.04)

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: note.width - 28
        spacing: 10
        ManropeText {
            Layout.fillWidth: true
            visible: note.incoming
            text: qsTranslate("Default", "%1 wrote to you for the first time").arg(note.name)
            size: 14
            weight: Font.DemiBold
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: note.incoming ? qsTranslate("Default", "Answer and they join your people. Decline and they won't know.")
                                : qsTranslate("Default", "Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.").arg(note.name)
            size: 13
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        AbstractButton {
            objectName: "declineRequest"
            Accessible.onPressAction: if (enabled) clicked()
            Accessible.name: qsTranslate("Default", "Decline")
            visible: note.incoming && note.canDecline
            contentItem: ManropeText {
                text: qsTranslate("Default", "Decline")
                size: 14
                weight: Font.DemiBold
                color: Theme.danger
            }
            onClicked: note.declined()
        }
    }
}
