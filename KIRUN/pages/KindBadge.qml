import QtQuick
import Kirun.Design

// "Business" or "Personal" beside a page tab's title, shown as is in every
// language.
Rectangle {
    id: badge

    property bool company: false
    property bool selected: false

    height: 20
    width: label.implicitWidth + 14
    radius: 10
    color: selected ? Qt.rgba(1, 1, 1, 0.16) : MacTheme.fill

    ManropeText {
        id: label
        anchors.centerIn: parent
        text: badge.company ? "Business" : "Personal"
        size: 11
        weight: Font.DemiBold
        tracking: 0.2
        color: badge.selected ? Qt.rgba(1, 1, 1, 0.85) : MacTheme.muted
    }
}
