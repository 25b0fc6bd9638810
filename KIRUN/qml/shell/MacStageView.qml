import QtQuick
import Kirun

// The full-window stage drawn over the window's content: the screen that a
// cover put up, on plain white, filling the window. It fades in and out
// (ease-out, 0.2 s); a cover that replaces the screen rebuilds it at once.
Item {
    id: stageView

    readonly property bool showing: MacStage.showing

    visible: opacity > 0
    opacity: showing ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    // The screen stays loaded while it fades out, and is dropped once hidden.
    onVisibleChanged: if (!visible && !showing)
        screenLoader.sourceComponent = null

    Connections {
        target: MacStage
        function onGenerationChanged() {
            if (!MacStage.showing)
                return
            screenLoader.sourceComponent = null
            screenLoader.sourceComponent = MacStage.screen
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
    }

    // Swallows clicks so nothing under the stage reacts to them.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        id: screenLoader

        anchors.fill: parent
        focus: true
        // Inside a covering screen, closing means taking it off the stage.
        CloseWindow.handler: function () {
            MacStage.close();
        }
        onLoaded: {
            if (item && item.hasOwnProperty("coverItem"))
                item.coverItem = MacStage.item
        }
    }
}
