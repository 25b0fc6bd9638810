import QtQuick
import Kirun.Design

// The invitee's recorded answer beside a call the user hosts: "Will come" or
// "Can't make it" with its symbol; any other answer, or none, shows nothing.
Row {
    id: mark

    property var reply

    readonly property bool coming: reply === "coming"
    readonly property bool cant: reply === "cant"
    readonly property color tint: coming ? Theme.success : Theme.danger

    visible: coming || cant
    spacing: 4

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: mark.coming ? "checkmark.circle.fill" : "xmark.circle.fill"
        size: 12
        color: mark.tint
    }
    ManropeText {
        anchors.verticalCenter: parent.verticalCenter
        text: mark.coming ? qsTranslate("Planner", "Will come") : mark.cant ? qsTranslate("Planner", "Can't make it") : ""
        size: 12
        weight: Font.DemiBold
        color: mark.tint
    }
}
