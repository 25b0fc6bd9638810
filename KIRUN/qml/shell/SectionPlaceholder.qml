import QtQuick

// A section whose screens have not been built yet: its title, plainly.
Rectangle {
    id: placeholder

    property string title
    readonly property ShellTheme theme: ShellTheme {}

    color: theme.white

    Text {
        anchors.centerIn: parent
        text: placeholder.title
        font.family: placeholder.theme.family
        font.pixelSize: 28
        font.weight: Font.Bold
        color: placeholder.theme.ink
    }
}
