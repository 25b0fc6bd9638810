import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// One conversation of the list: the avatar, the title with the language tag
// and the time, the space badge, and the planned-call mark with the subtitle
// and the unread dot. A chosen row never looks unread. The roles come from
// the section's rows.
AbstractButton {
    id: row

    required property string chatKey
    required property string title
    required property string avatarName
    required property string avatarUrl
    required property bool avatarSquare
    required property string languageTag
    required property string timeText
    required property int badge
    required property string badgeName
    required property var plannedAt
    required property string plannedLabel
    required property string subtitle
    required property bool unread
    property bool chosen: false
    readonly property bool looksUnread: unread && !chosen

    // A right click or a long press asks for the row's menu at that point.
    signal menuAsked(real x, real y)

    objectName: "talkRow-" + chatKey
    Accessible.onPressAction: if (row.enabled) row.clicked()
    hoverEnabled: true
    padding: 10
    Accessible.name: title

    background: Rectangle {
        radius: 14
        color: row.chosen ? MacTheme.selection : row.hovered ? MacTheme.paper : "transparent"
        // Inside the row: the list clips what lies beyond it.
        FocusRing { control: row; anchors.margins: 2; cornerRadius: 12 }
    }

    contentItem: RowLayout {
        spacing: 12
        PersonAvatar {
            name: row.avatarName
            photoUrl: row.avatarUrl
            square: row.avatarSquare
            size: 40
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                ManropeText {
                    Layout.fillWidth: true
                    // Whole pixels: a name whose width falls between two
                    // (accented letters, say) was given a hair too little
                    // and lost its end to the ellipsis.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: row.title
                    size: 14
                    weight: Font.DemiBold
                    color: MacTheme.ink
                    elide: Text.ElideRight
                }
                TextCapsule {
                    visible: row.languageTag !== ""
                    implicitHeight: 17
                    radius: 5
                    sidePadding: 5
                    color: Qt.rgba(MacTheme.ink.r, MacTheme.ink.g, MacTheme.ink.b, 0.06)
                    text: row.languageTag
                    textSize: 11
                    textWeight: Font.DemiBold
                    textColor: MacTheme.muted
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 6
                }
                ManropeText {
                    text: row.timeText
                    size: 12
                    color: MacTheme.muted
                }
            }
            SpaceBadge {
                visible: row.badge >= 0
                Layout.topMargin: 2
                Layout.bottomMargin: 2
                kind: row.badge
                pageName: row.badgeName
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 5
                PlannedMark {
                    visible: row.plannedLabel !== ""
                    label: row.plannedLabel
                }
                ManropeText {
                    objectName: "talkSubtitle"
                    Layout.fillWidth: true
                    text: row.subtitle
                    size: 12
                    weight: row.looksUnread ? Font.DemiBold : Font.Normal
                    color: row.looksUnread ? MacTheme.ink : MacTheme.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Rectangle {
                    objectName: "unreadDot"
                    visible: row.looksUnread
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: MacTheme.accent
                    Accessible.name: qsTranslate("Mac", "New messages")
                }
            }
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => row.menuAsked(point.position.x, point.position.y)
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: row.menuAsked(point.position.x, point.position.y)
    }
}
