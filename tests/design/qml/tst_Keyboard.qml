import QtQuick
import QtTest
import Kirun.Design

// The keyboard on the design system's controls: Return presses a focused
// button as Space does, the focus ring shows for the keys and never for the
// mouse, a tab row moves with the arrows (the other way right to left), and
// a card takes the focus into its first field, keeps Tab inside and gives
// the focus back when it closes.
Item {
    id: root
    width: 800
    height: 600

    property int presses: 0
    property int returnsSeen: 0
    property var picks: []

    Column {
        id: page
        spacing: 8

        PrimaryButton {
            id: button
            width: 200
            text: "Go"
            onClicked: root.presses += 1
        }
        TextInput {
            id: input
            width: 200
            height: 20
            activeFocusOnTab: true
            Keys.onReturnPressed: root.returnsSeen += 1
        }
        Item {
            id: plain
            width: 40
            height: 40
            activeFocusOnTab: true
            ItemFocusRing { id: plainRing; target: plain }
        }
        TextEdit {
            id: area
            width: 200
            height: 40
            activeFocusOnTab: true
        }
        MacGlassSwitch {
            id: tabs
            objectName: "tabs"
            options: [{ value: "a", title: "A" }, { value: "b", title: "B" }, { value: "c", title: "C" }]
            selection: "b"
            onPicked: value => {
                root.picks = root.picks.concat([value])
                selection = value
            }
        }
    }

    MacModals { id: modals }
    Component {
        id: card
        Column {
            PrimaryButton { objectName: "cardButton"; text: "Card" }
            TextInput { objectName: "cardField"; width: 200; height: 20; activeFocusOnTab: true }
            PrimaryButton { objectName: "cardLast"; text: "Last" }
        }
    }
    property int cardReturns: 0
    Component {
        id: cardWithoutField
        Column {
            Keys.onReturnPressed: root.cardReturns += 1
            PrimaryButton { objectName: "onlyButton"; text: "Only" }
        }
    }
    MacModalLayer {
        id: layer
        anchors.fill: parent
        z: 1
        modals: modals
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function init() {
            modals.dismiss()
            wait(200)
            root.presses = 0
            root.returnsSeen = 0
            root.picks = []
            root.cardReturns = 0
            tabs.selection = "b"
            tabs.LayoutMirroring.enabled = false
        }

        function ringOf(control) {
            return findChild(control, "focusRing")
        }

        function focused() {
            return root.Window.activeFocusItem
        }

        function test_returnAndSpacePressAFocusedButton_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Space", key: Qt.Key_Space },
            ]
        }
        function test_returnAndSpacePressAFocusedButton(data) {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(root.presses, 1)
            // Pressed at the press, clicked at the release.
            keyPress(data.key)
            verify(button.down)
            compare(root.presses, 1)
            keyRelease(data.key)
            compare(root.presses, 2)
        }

        function test_returnOutsideAButtonIsLeftAlone() {
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.returnsSeen, 1)
            compare(root.presses, 0)
        }

        function test_ringForTheKeysOnly() {
            mouseClick(button)
            verify(button.activeFocus)
            verify(!ringOf(button).visible, "a click showed the ring")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            verify(ringOf(button).visible, "Tab showed no ring")

            // A plain item shows it while the keys are used.
            plain.forceActiveFocus()
            mouseClick(root, 700, 500)
            verify(plain.activeFocus)
            verify(!plainRing.visible)
            keyClick(Qt.Key_Shift)
            verify(plainRing.visible)
        }

        function test_tabLeavesATextAreaWritingNothing() {
            area.text = "note"
            area.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(tabs, "tabs_0").activeFocus, "Tab went to " + focused())
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(area.activeFocus)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(plain.activeFocus, "Shift+Tab went to " + focused())
            compare(area.text, "note")
        }

        function test_tabRowMovesWithTheArrows_data() {
            return [
                { tag: "left to right", mirrored: false, onward: Qt.Key_Right, back: Qt.Key_Left },
                { tag: "right to left", mirrored: true, onward: Qt.Key_Left, back: Qt.Key_Right },
            ]
        }
        function test_tabRowMovesWithTheArrows(data) {
            tabs.LayoutMirroring.enabled = data.mirrored
            const middle = findChild(tabs, "tabs_1")
            middle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.onward)
            compare(root.picks, ["c"])
            verify(findChild(tabs, "tabs_2").activeFocus)
            verify(ringOf(findChild(tabs, "tabs_2")).visible)
            // Past the end nothing moves.
            keyClick(data.onward)
            compare(root.picks, ["c"])
            keyClick(data.back)
            keyClick(data.back)
            compare(root.picks, ["c", "b", "a"])
        }

        function test_cardTakesTheFocusHoldsTabAndGivesItBack() {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Shift)
            modals.present(card)
            tryVerify(() => focused() && focused().objectName === "cardField", 2000, "the card's field took no focus")
            keyClick(Qt.Key_Tab)
            compare(focused().objectName, "cardLast")
            // Past the card's last control, Tab comes round inside it.
            keyClick(Qt.Key_Tab)
            tryVerify(() => layer.holds(layer, focused()), 2000, "Tab left the card: " + focused())
            keyClick(Qt.Key_Escape)
            verify(!modals.isOpen)
            compare(focused(), button)
            verify(ringOf(button).visible)
        }

        function test_cardWithoutFieldKeepsItsOwnKeys() {
            button.forceActiveFocus(Qt.TabFocusReason)
            modals.present(cardWithoutField)
            tryVerify(() => focused() === layer.card, 2000, "the card took no focus")
            keyClick(Qt.Key_Return)
            compare(root.cardReturns, 1)
            compare(root.presses, 0)
            // Tab goes to the card's first control, not behind the card.
            keyClick(Qt.Key_Tab)
            tryVerify(() => focused() && focused().objectName === "onlyButton", 2000, "Tab went to " + focused())
        }
    }
}
