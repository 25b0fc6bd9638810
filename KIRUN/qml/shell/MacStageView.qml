import QtQuick
import Kirun
import Kirun.Design

// The full-window stage drawn over the window's content: the screen that a
// cover put up, on plain white, filling the window. It fades in and out
// (ease-out, 0.2 s); a cover that replaces the screen rebuilds it at once.
// The screen of an item cover gets the item at its creation, as its
// `required property coverItem`; a flag cover's screen gets nothing.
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

    // The screen stays while it fades out, and is dropped once hidden.
    onVisibleChanged: if (!visible && !showing)
        screenHost.drop()

    Connections {
        target: MacStage
        function onGenerationChanged() {
            if (MacStage.showing)
                screenHost.build()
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

    Item {
        id: screenHost

        property Item screen: null

        anchors.fill: parent
        focus: true
        // Inside a covering screen, closing means taking it off the stage.
        CloseWindow.handler: function () {
            MacStage.close();
        }

        function build() {
            drop();
            const component = MacStage.screen as Component;
            if (!component)
                return;
            const initial = { width: screenHost.width, height: screenHost.height, focus: true };
            if (MacStage.item !== undefined)
                initial.coverItem = MacStage.item;
            screen = component.createObject(screenHost, initial);
            if (screen)
                screen.anchors.fill = screenHost;
        }

        function drop() {
            if (!screen)
                return;
            const gone = screen;
            screen = null;
            gone.visible = false;
            gone.parent = null;
            gone.destroy();
        }
    }
}
