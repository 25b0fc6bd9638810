import QtQuick
import Kirun.Design

// A section whose screens have not been built yet: its title, plainly.
Rectangle {
    id: placeholder

    property string title

    color: MacTheme.white

    ManropeText {
        anchors.centerIn: parent
        text: placeholder.title
        size: 28
        weight: Font.Bold
        color: MacTheme.ink
    }
}
