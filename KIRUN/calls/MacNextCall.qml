import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design

// The card of the call the user is about to have: who (or that it is a bare
// link), language and start, the timing line, the invitee's answer, the
// link button and, once the room lets people in, "Join". `line` is
// CallsScreen's next call, redrawn at every minute boundary.
Rectangle {
    id: card

    property var line

    signal join(var call)
    signal showLink

    objectName: "nextCall"
    implicitHeight: content.implicitHeight + 40
    radius: 20
    color: MacTheme.fill

    Row {
        id: content
        x: 20
        y: 20
        width: card.width - 40
        spacing: 16

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            Avatar {
                visible: card.line.call.hasOther
                name: card.line.call.hasOther ? card.line.call.otherName : ""
                size: 48
            }
            Rectangle {
                visible: !card.line.call.hasOther
                anchors.fill: parent
                radius: 24
                color: MacTheme.white
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "link"
                    size: 18
                    color: MacTheme.muted
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 48 - actions.width - 3 * content.spacing
            spacing: 2
            // Each line takes the column's width: a Column does not mirror
            // the x of its children.
            ManropeText {
                width: parent.width
                text: Interface.upper(qsTranslate("Mac", "Next call"))
                size: 11
                weight: Font.Medium
                tracking: 0.6
                color: MacTheme.muted
            }
            ManropeText {
                objectName: "nextCallTitle"
                width: parent.width
                text: card.line.title
                size: 17
                weight: Font.Bold
                color: MacTheme.ink
                elide: Text.ElideRight
            }
            Row {
                width: parent.width
                spacing: 10
                MacUpcomingLine {
                    anchors.verticalCenter: parent.verticalCenter
                    line: card.line
                }
                GuestReplyMark {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.line.showReply && (coming || cant)
                    reply: card.line.call.reply
                }
            }
        }
        Row {
            id: actions
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            T.AbstractButton {
                id: linkButton
                objectName: "nextCallLink"
                Accessible.onPressAction: if (linkButton.enabled) linkButton.clicked()
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: linkLabel.implicitWidth + 28
                implicitHeight: 34
                contentItem: Item {}
                background: Rectangle {
                    radius: height / 2
                    color: MacTheme.white
                    FocusRing { control: linkButton }
                }
                Row {
                    id: linkLabel
                    anchors.centerIn: parent
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "link"
                        size: 14
                        color: MacTheme.ink
                    }
                    ManropeText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Mac", "Link to the call")
                        size: 14
                        weight: Font.Medium
                        color: MacTheme.ink
                    }
                }
                Accessible.name: qsTranslate("Mac", "Link to the call")
                onClicked: card.showLink()
            }
            CompactInkButton {
                objectName: "nextCallJoin"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.line.canJoin
                text: qsTranslate("Default", "Join")
                onClicked: card.join(card.line.call)
            }
        }
    }
}
