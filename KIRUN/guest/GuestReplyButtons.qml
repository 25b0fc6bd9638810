import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// The invitee's answer to a planned call: "Will you come?" with two buttons,
// and once an answer is on record, that the organiser knows.
Column {
    id: buttons

    property string room
    property string initial
    property string name
    property CallMaker maker: null

    spacing: 8

    GuestReplyState {
        id: reply
        room: buttons.room
        initial: buttons.initial
        name: buttons.name
        maker: buttons.maker
    }

    ManropeText {
        text: qsTranslate("Planner", "Will you come?")
        size: 14
        weight: Font.DemiBold
        color: Theme.ink
    }
    Row {
        width: buttons.width
        spacing: 10
        GuestReplyChoice {
            objectName: "reply_coming"
            width: (buttons.width - 10) / 2
            text: qsTranslate("Planner", "I'll come")
            selected: reply.shown === "coming"
            enabled: !reply.busy
            onClicked: reply.answerNow("coming")
        }
        GuestReplyChoice {
            objectName: "reply_cant"
            width: (buttons.width - 10) / 2
            text: qsTranslate("Planner", "Can't make it")
            selected: reply.shown === "cant"
            enabled: !reply.busy
            onClicked: reply.answerNow("cant")
        }
    }
    ManropeText {
        objectName: "replyKnown"
        visible: reply.shown.length > 0
        width: buttons.width
        text: qsTranslate("Planner", "The organiser knows. You can change your answer.")
        size: 12
        color: Theme.muted
        wrapMode: Text.Wrap
    }
}
