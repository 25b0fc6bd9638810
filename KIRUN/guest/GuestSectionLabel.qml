import QtQuick
import Kirun.Design

// A section's title in capitals with an optional hint after it.
Row {
    property string title
    property string hint

    spacing: 8
    ManropeText {
        text: parent.title.toLocaleUpperCase()
        size: 12
        weight: Font.ExtraBold
        tracking: 1
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    ManropeText {
        visible: parent.hint.length > 0
        text: parent.hint
        size: 11
        weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.45)
    }
}
