import QtQuick
import QtQuick.Layouts

// The screen of the unreachable phase: the stored sign-in could not be
// restored because the service did not answer. One retry.
Rectangle {
    id: view

    // The root model: `tryAgain()` restores the session again.
    required property var app
    readonly property ShellTheme theme: ShellTheme {}

    color: theme.white

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 300)
        spacing: 16

        ShellIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "wifi_off"
            size: 44
            color: view.theme.muted
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Default", "No connection")
            font.family: view.theme.family
            font.pixelSize: 22
            font.weight: Font.Bold
            color: view.theme.ink
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Default", "Check the internet and try again.")
            font.family: view.theme.family
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: view.theme.muted
            wrapMode: Text.Wrap
        }
        Rectangle {
            id: retry
            objectName: "tryAgain"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            radius: 24
            color: retryArea.pressed ? Qt.darker(view.theme.ink, 1.3) : view.theme.ink
            Text {
                anchors.centerIn: parent
                text: qsTranslate("Default", "Try again")
                font.family: view.theme.family
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: view.theme.white
            }
            MouseArea {
                id: retryArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: view.app.tryAgain()
            }
        }
    }
}
