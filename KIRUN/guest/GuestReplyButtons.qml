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
        Repeater {
            model: [
                { answer: "coming", title: QT_TRANSLATE_NOOP("Planner", "I'll come") },
                { answer: "cant", title: QT_TRANSLATE_NOOP("Planner", "Can't make it") }
            ]
            delegate: AbstractButton {
                id: choice
                required property var modelData
                readonly property bool selected: reply.shown === modelData.answer
                objectName: "reply_" + modelData.answer
                width: (buttons.width - 10) / 2
                height: 38
                enabled: !reply.busy
                onClicked: reply.answerNow(modelData.answer)
                background: Rectangle {
                    radius: height / 2
                    color: choice.selected ? Theme.ink : Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.06)
                }
                contentItem: ManropeText {
                    text: qsTranslate("Planner", choice.modelData.title)
                    size: 14
                    weight: Font.DemiBold
                    color: choice.selected ? "white" : Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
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
