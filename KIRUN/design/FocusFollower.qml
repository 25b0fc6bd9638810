import QtQuick
import Kirun.Design

// The focus ring of a control that draws none of its own (a screen's own
// button, a style's check box): drawn over the whole window around the
// item that has the keyboard focus, while the keys are used. Lay it over
// the window's content (anchors.fill) and above it (z).
Item {
    id: follower

    // The control the ring is around, or nothing.
    readonly property Item target: {
        const item = follower.Window.activeFocusItem
        if (!KeyboardUse.active || !item || !item.activeFocusOnTab || item.cursorVisible !== undefined)
            return null
        return follower.ringIn(item) ? null : item
    }

    objectName: "focusFollower"
    visible: target !== null

    // Whether the item draws its own ring.
    function ringIn(item: Item): bool {
        if (item.objectName === "focusRing")
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (follower.ringIn(item.children[i]))
                return true
        }
        return false
    }

    function place() {
        if (!target)
            return
        const spot = target.mapToItem(follower, 0, 0)
        ring.x = spot.x - 3
        ring.y = spot.y - 3
        ring.width = target.width + 6
        ring.height = target.height + 6
    }
    onTargetChanged: place()

    // The control moves with its view (a list scrolled to it): the ring
    // follows it frame by frame.
    Connections {
        target: follower.Window.window
        enabled: follower.target !== null
        function onAfterAnimating() {
            follower.place()
        }
    }

    Rectangle {
        id: ring
        radius: Math.min(height / 2, 12)
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.55)
    }
}
