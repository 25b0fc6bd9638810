import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Platform

// The next planned call with the person: its day and time, the minutes left
// or the other person's clock, and "Join" once the room is open or "Again"
// (the link once more) for a host whose guest has no app.
Rectangle {
    id: card

    // UpcomingCard as a map: control (0 none, 1 join, 2 again), timeLine,
    // detailLine, accent, url.
    property var face: ({})

    signal joined

    readonly property int control: face.control ?? 0

    implicitHeight: row.implicitHeight + 20
    radius: 18
    color: Theme.white
    border.width: 1
    border.color: Theme.line

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12
        SymbolIcon {
            name: "calendar"
            size: 19
            weight: Font.DemiBold
            color: Theme.ink
            Accessible.ignored: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            ManropeText {
                objectName: "cardTime"
                Layout.fillWidth: true
                text: card.face.timeLine ?? ""
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "cardDetail"
                Layout.fillWidth: true
                visible: text !== ""
                text: card.face.detailLine ?? ""
                size: 13
                weight: card.face.accent ? Font.DemiBold : Font.Normal
                color: card.face.accent ? Theme.accentDeep : Theme.muted
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        MacPill {
            objectName: "cardJoin"
            visible: card.control === 1
            small: true
            text: qsTranslate("Default", "Join")
            onClicked: card.joined()
        }
        MacPill {
            objectName: "cardAgain"
            visible: card.control === 2
            ghost: true
            small: true
            text: qsTranslate("Default", "Again")
            Accessible.name: qsTranslate("Default", "Send the link again")
            onClicked: shareMenu.popup()
        }
    }

    // The link once more: copied, or in a new e-mail (the desktop's
    // composer through its portal, else a mailto: address).
    Menu {
        id: shareMenu
        MenuItem {
            objectName: "cardAgainCopy"
            Accessible.onPressAction: if (enabled) clicked()
            text: qsTranslate("Default", "Copy link")
            onTriggered: ShareActions.copy(card.face.url ?? "")
        }
        MenuItem {
            objectName: "cardAgainEmail"
            Accessible.onPressAction: if (enabled) clicked()
            text: qsTranslate("Default", "Send by e-mail")
            onTriggered: ShareActions.email(card.face.url ?? "")
        }
    }
}
