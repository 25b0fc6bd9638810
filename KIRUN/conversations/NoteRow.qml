import QtQuick
import QtQuick.Layouts
import Kirun.Conversations
import Kirun.Voice

// One note of the timeline with the day title that opens its day: a planned
// call's line, or a timed row holding the note's bubble by its kind.
ColumnLayout {
    id: row

    required property string noteId
    required property bool mine
    required property string kind
    required property string text
    required property string other
    required property bool hasOther
    required property bool edited
    required property string voiceId
    required property int secs
    required property string dayTitle
    required property string timeText
    required property string secondLine
    required property bool offersJoin
    required property string scheduledText

    property real reveal: 0
    // The person's name, for received calls.
    property string name
    // The conversation's PeopleModel, which opens voice notes.
    property QtObject people: null

    signal menuAsked(string noteId)
    signal joinAsked(string noteId)

    objectName: "note-" + noteId
    spacing: 14

    ChatDayHeader {
        Layout.fillWidth: true
        visible: row.dayTitle !== ""
        title: row.dayTitle
    }
    ScheduledLine {
        Layout.fillWidth: true
        visible: row.kind === "scheduled"
        text: row.scheduledText
    }
    TimedRow {
        Layout.fillWidth: true
        visible: row.kind !== "scheduled"
        reveal: row.reveal
        slides: row.mine
        timeText: row.timeText
        Accessible.name: row.text

        NoteBubble {
            width: parent.width
            visible: row.kind !== "deleted" && row.kind !== "voice"
            height: visible ? implicitHeight : 0
            mine: row.mine
            kind: row.kind
            text: row.text
            secondLine: row.secondLine
            edited: row.edited
            offersJoin: row.offersJoin
            name: row.name
            onJoined: row.joinAsked(row.noteId)
        }
        DeletedBubble {
            width: parent.width
            visible: row.kind === "deleted"
            height: visible ? implicitHeight : 0
            mine: row.mine
        }
        VoiceBubble {
            width: parent.width
            visible: row.kind === "voice"
            height: visible ? implicitHeight : 0
            noteId: row.noteId
            voiceId: row.voiceId
            mine: row.mine
            text: row.text
            other: row.other
            hasOther: row.hasOther
            secs: row.secs
            model: row.people
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: row.menuAsked(row.noteId)
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onLongPressed: row.menuAsked(row.noteId)
        }
    }
}
