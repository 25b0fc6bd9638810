import QtQuick
import Kirun.Design

// In whose space a conversation takes place: "to <page>" on one of the
// user's pages, "You → business page" on the other person's, "Personal
// chat" without a page. `kind` is SpaceBadgeKind's (0 mine, 1 theirs,
// 2 personal).
Rectangle {
    id: badge

    property int kind: 2
    property string pageName

    readonly property bool personal: kind === 2

    implicitWidth: row.implicitWidth + 14
    implicitHeight: 19
    radius: 6
    color: kind === 0 ? "#fff1e6" : kind === 1 ? "#eef2f7" : Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
    Accessible.name: label.text

    Row {
        id: row
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: badge.personal ? "person" : "briefcase"
            size: 9
            weight: Font.DemiBold
            color: Theme.muted
        }
        ManropeText {
            id: label
            objectName: "spaceBadgeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: badge.kind === 0 ? qsTranslate("People", "to %1").arg(badge.pageName)
                : badge.kind === 1 ? qsTranslate("People", "You → business page")
                : qsTranslate("People", "Personal chat")
            size: 11
            weight: Font.DemiBold
            color: badge.personal ? Theme.muted : Theme.ink
        }
    }
}
