import QtQuick
import QtTest
import Kirun.Design

// The in-window modal presenter and its layer: order of present, replace and
// dismiss, the close action exactly once, and the ways a card closes.
Item {
    id: root
    width: 800
    height: 600

    MacModals { id: modals }

    property var log: []

    Component {
        id: cardA
        Item {
            objectName: "cardA"
            function closeFromInside() { return CloseWindow.close() }
            implicitWidth: 300
            implicitHeight: 200
            Rectangle { anchors.fill: parent; color: "transparent" }
        }
    }
    Component {
        id: cardB
        Item { objectName: "cardB"; implicitWidth: 200; implicitHeight: 100 }
    }

    MacModalLayer {
        id: layer
        anchors.fill: parent
        modals: modals
    }

    MacModalOpener {
        id: opener
        modals: modals
        content: cardB
    }

    TestCase {
        name: "MacModals"
        when: windowShown

        function init() {
            root.log = []
            opener.isPresented = false
            modals.dismiss()
            root.log = []
        }

        function note(what) { return () => root.log = root.log.concat([what]) }

        function test_presentReplaceDismissOrder() {
            verify(!modals.isOpen)
            modals.present(cardA, note("closeA"))
            verify(modals.isOpen)
            compare(modals.content, cardA)
            // Replacing does not run the replaced card's close action.
            modals.present(cardB, note("closeB"))
            compare(modals.content, cardB)
            compare(root.log, [])
            modals.dismiss()
            verify(!modals.isOpen)
            compare(root.log, ["closeB"])
            // A second dismiss runs nothing.
            modals.dismiss()
            compare(root.log, ["closeB"])
        }

        function test_closeActionMayPresentTheNextCard() {
            modals.present(cardA, () => { verify(!modals.isOpen); modals.present(cardB, note("closeB")) })
            modals.dismiss()
            compare(modals.content, cardB)
            modals.dismiss()
            compare(root.log, ["closeB"])
        }

        function test_backdropClickDismissesCardClickDoesNot() {
            modals.present(cardA, note("close"))
            tryVerify(() => layer.card !== null && layer.card.objectName === "cardA")
            tryCompare(layer, "opacity", 1)
            // Inside the card: nothing happens.
            mouseClick(layer, root.width / 2, root.height / 2)
            verify(modals.isOpen)
            compare(root.log, [])
            // On the backdrop: the card closes, its action runs once.
            mouseClick(layer, 20, 20)
            verify(!modals.isOpen)
            compare(root.log, ["close"])
            mouseClick(layer, 20, 20)
            compare(root.log, ["close"])
        }

        function test_escapeDismisses() {
            modals.present(cardA, note("close"))
            tryVerify(() => layer.card !== null)
            keyClick(Qt.Key_Escape)
            verify(!modals.isOpen)
            compare(root.log, ["close"])
        }

        function test_cardClosesItselfThroughCloseWindow() {
            modals.present(cardA, note("close"))
            tryVerify(() => layer.card !== null && layer.card.objectName === "cardA")
            verify(layer.card.closeFromInside())
            verify(!modals.isOpen)
            compare(root.log, ["close"])
        }

        function test_cardAtItsOwnSizeInTheMiddle() {
            modals.present(cardA)
            tryVerify(() => layer.card !== null)
            compare(layer.card.width, 300)
            compare(layer.card.height, 200)
            const at = layer.card.mapToItem(root, 0, 0)
            compare(at.x, 250)
            compare(at.y, 200)
        }

        function test_openerFollowsItsFlag() {
            opener.isPresented = true
            compare(modals.content, cardB)
            // Closing the card by the backdrop turns the flag off.
            tryVerify(() => layer.card !== null)
            mouseClick(layer, 10, 10)
            verify(!opener.isPresented)
            verify(!modals.isOpen)
            // Turning the flag off closes whatever card is open, even another one.
            opener.isPresented = true
            modals.present(cardA, note("closeA"))
            opener.isPresented = false
            verify(!modals.isOpen)
            compare(root.log, ["closeA"])
        }

        function test_openerWithFlagAlreadyTrueOpensAtOnce() {
            const ready = openerComponent.createObject(root, { modals: modals, content: cardA, isPresented: true })
            verify(modals.isOpen)
            compare(modals.content, cardA)
            ready.destroy()
        }

        function test_openerWithoutPresenterDoesNothing() {
            const lone = openerComponent.createObject(root, { content: cardA, isPresented: true })
            verify(!modals.isOpen)
            lone.isPresented = false
            lone.isPresented = true
            verify(!modals.isOpen)
            lone.destroy()
        }
    }

    Component {
        id: openerComponent
        MacModalOpener {}
    }
}
