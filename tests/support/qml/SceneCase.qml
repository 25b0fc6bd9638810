import QtQuick
import QtTest

// A Qt Quick Test case with the view tests' scene helpers. The test's main
// puts `screens` (where review pictures go) into the root context.
TestCase {
    // Whether the item of that objectName below `item` is there and visible.
    function shown(item, name) {
        const found = findChild(item, name)
        return found !== null && found.visible
    }

    // Waits until the window has drawn `item` again. A frame is asked for: a
    // scene with nothing left to change would draw none, and the wait would
    // hold its whole timeout.
    function drawn(item) {
        item.Window.window.update()
        waitForRendering(item)
    }

    // Writes `item` as <screens>/<name>.png once it has rendered.
    function snap(item, name) {
        drawn(item)
        let saved = false
        item.grabToImage(r => saved = r.saveToFile(screens.path(name)))
        tryVerify(() => saved)
    }
}
