pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun.Design

// The text of the conversation over the call screen: a bottom sheet of two
// heights (its handle switches them), newest turn at the bottom. The list
// follows the conversation whenever the last turn's translated text changes,
// and only then; the user scrolls freely in between.
Item {
    id: sheet

    property var turns
    property bool sameLanguage: false
    // The last turn's translated text; null without turns.
    property var lastText: null
    property bool large: false
    // How often the list was moved to the newest turn (for tests).
    property int follows: 0

    signal dismissed

    // Escape closes the sheet, as it closes any sheet over a desktop window.
    focus: true
    Keys.onEscapePressed: sheet.dismissed()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        objectName: "sheetScrim"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.2)
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.dismissed()
        }
    }

    Rectangle {
        id: panel
        objectName: "sheetPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.round(sheet.height * (sheet.large ? 0.92 : 0.55))
        radius: 16
        color: Theme.white
        Behavior on height {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
        // Swallows clicks on the panel.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            objectName: "sheetHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 36
            height: 5
            radius: 2.5
            color: CallTheme.cloud
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: sheet.large = !sheet.large
            }
        }

        Item {
            id: header
            x: 20
            y: 16
            width: panel.width - 40
            height: 46

            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTranslate("Call", "Transcript").toLocaleUpperCase()
                size: 12
                weight: Font.Black
                tracking: 0.8
                color: CallTheme.slate
            }
            Rectangle {
                objectName: "sheetClose"
                anchors.right: parent.right
                anchors.top: parent.top
                width: 40
                height: 40
                radius: 20
                color: CallTheme.mist
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 15
                    color: Theme.navy
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: sheet.dismissed()
                }
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("Call", "Hide the text of the conversation")
                Accessible.onPressAction: sheet.dismissed()
            }
        }

        ManropeText {
            objectName: "sheetEmpty"
            x: 20
            y: header.y + header.height + 16
            width: panel.width - 40
            visible: list.count === 0
            text: sheet.sameLanguage ? qsTranslate("Default", "You both speak the same language, so nothing is translated.") : qsTranslate("Call", "The text of the translation will appear here.")
            size: 14
            color: CallTheme.slate
            wrapMode: Text.Wrap
        }

        ListView {
            id: list
            objectName: "sheetList"
            x: 20
            y: header.y + header.height
            width: panel.width - 40
            height: panel.height - y - 16
            clip: true
            model: sheet.turns
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }
            delegate: CallTurnRow {
                width: list.width
            }
            onContentHeightChanged: if (settle.running)
                positionViewAtEnd()
            onMovementStarted: settle.stop()
            Component.onCompleted: if (count > 0) {
                positionViewAtEnd()
                follow.restart()
            }
        }
    }

    onLastTextChanged: {
        if (list.count === 0)
            return
        follows += 1
        follow.tries = 0
        follow.restart()
    }

    // After the list has laid out the row that grew; again while rows made
    // on the way in change the list's height.
    Timer {
        id: follow
        property int tries: 0
        interval: 16
        onTriggered: {
            list.positionViewAtEnd()
            settle.restart()
            if (!list.atYEnd && ++tries < 10)
                restart()
        }
    }
    // Rows that come into view on the way settle their height a moment
    // later: the list stays at the newest turn until then, unless the user
    // moves it.
    Timer {
        id: settle
        interval: 400
    }
}
