import QtQuick
import QtTest
import Kirun
import Kirun.Design

// A cover puts its screen on the stage drawn over the window; the screen
// closes itself through CloseWindow.
Item {
    id: root

    property string room: ""
    property int dismissals: 0

    width: 600
    height: 400

    Rectangle {
        anchors.fill: parent
        color: "#ddeeff"
    }

    MacStageView {
        id: stageView
        anchors.fill: parent
    }

    MacCover {
        item: root.room
        screen: Component {
            Item {
                objectName: "coverScreen"
                required property string coverItem
                function closeFromInside() {
                    return CloseWindow.close();
                }
                Text {
                    anchors.centerIn: parent
                    text: "Room " + coverItem
                }
            }
        }
        onCloseRequested: root.room = ""
        onDismissed: root.dismissals++
    }

    TestCase {
        name: "Stage"
        when: windowShown

        function init() {
            root.room = "";
            root.dismissals = 0;
            tryCompare(stageView, "visible", false);
        }

        function test_screenTakesItsItemAndClosesFromInsideOnce() {
            root.room = "abcdefghjk";
            tryCompare(stageView, "opacity", 1);
            const screen = findChild(stageView, "coverScreen");
            verify(screen);
            compare(screen.coverItem, "abcdefghjk");

            verify(screen.closeFromInside());
            compare(root.room, "");
            compare(root.dismissals, 1);
            compare(MacStage.showing, false);
            tryCompare(stageView, "visible", false);
        }

        function test_anotherItemRebuildsTheScreen() {
            root.room = "abcdefghjk";
            tryVerify(() => findChild(stageView, "coverScreen") !== null);
            root.room = "mnpqrstuvw";
            tryCompare(findChild(stageView, "coverScreen"), "coverItem", "mnpqrstuvw");
            compare(root.dismissals, 0);
            root.room = "";
            compare(root.dismissals, 1);
        }

        function test_closeOutsideAnyHandlerDoesNothing() {
            compare(CloseWindow.close(), false);
        }
    }
}
