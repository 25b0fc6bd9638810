import QtQuick
import QtQuick.Layouts
import QtTest
import Kirun.Design

// Sizes and states of the buttons, pills, search field and the glass switch.
Item {
    id: root
    width: 700
    height: 500

    ColumnLayout {
        id: column300
        width: 300
        spacing: 8
        PrimaryButton { id: primary; text: "Continue" }
        OutlineButton { id: outline; text: "Not now" }
        GlassButton { id: glass; text: "Create account" }
        PrimaryButton { id: tall; text: "A label long enough to need two lines in a three-hundred-point column, surely" }
    }

    Row {
        y: 260
        spacing: 8
        MacPill { id: pill; text: "New call" }
        MacPill { id: smallPill; text: "New call"; small: true }
        MacPill { id: ghostPill; text: "New call"; ghost: true }
        MacRoundButton { id: round; symbol: "plus"; label: "New" }
        MacSearch { id: search; prompt: "Search"; width: 200 }
    }

    MacGlassSwitch {
        id: threeWay
        y: 340
        itemWidth: 80
        options: [ { value: "a", title: "List" }, { value: "b", title: "Week" }, { value: "c", title: "Month" } ]
        selection: "a"
        onPicked: value => { picks.push(value); selection = value }
        property var picks: []
    }

    MacGlassSwitch {
        id: unknown
        y: 400
        options: [ { value: 1, title: "Day" }, { value: 2, title: "Week" } ]
        selection: 7
    }

    ManropeText { id: tracked; y: 460; text: "CAPTION"; size: 12; tracking: 1 }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_wideButtonsTakeTheColumn() {
            compare(primary.width, 300)
            compare(primary.height, 40)
            compare(outline.width, 300)
            compare(outline.height, 40)
            compare(glass.width, 300)
            compare(glass.height, 50)
            verify(tall.height > 40, "a two-line label grows the button")
            compare(primary.contentItem.font.pixelSize, 14)
            compare(glass.contentItem.font.pixelSize, 17) // asked for 16 bold
        }

        function test_primaryFadesOnlyItsCapsuleWhilePressed() {
            const capsule = primary.background.children[0]
            compare(capsule.opacity, 1)
            mousePress(primary, 20, 20)
            compare(capsule.opacity, 0.82)
            compare(primary.contentItem.opacity, 1)
            compare(primary.opacity, 1)
            mouseRelease(primary, 20, 20)
            compare(capsule.opacity, 1)
        }

        function test_glassButtonShrinksWhilePressed() {
            mousePress(glass, 20, 20)
            tryCompare(glass, "scale", 0.97)
            mouseRelease(glass, 20, 20)
            tryCompare(glass, "scale", 1)
        }

        function test_pillsHaveTheirHeightsAndInsets() {
            compare(pill.height, 44)
            compare(pill.width, pill.contentItem.implicitWidth + 40)
            compare(smallPill.height, 34)
            compare(smallPill.width, smallPill.contentItem.implicitWidth + 28)
            compare(ghostPill.height, 44)
            // A ghost pill shows no pressed state; a filled one fades its fill.
            mousePress(ghostPill, 10, 10)
            compare(ghostPill.background.opacity, 1)
            mouseRelease(ghostPill, 10, 10)
            mousePress(pill, 10, 10)
            compare(pill.background.opacity, 0.85)
            mouseRelease(pill, 10, 10)
        }

        function test_roundButtonAndSearch() {
            compare(round.width, 32)
            compare(round.height, 32)
            compare(round.Accessible.name, "New")
            compare(search.height, 40)
            compare(search.field.placeholderText, "Search")
            search.field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_N)
            compare(search.text, "an")
        }

        function test_switchGeometry() {
            compare(threeWay.width, 246)
            compare(threeWay.height, 36)
        }

        function test_switchHighlightFollowsTheSelection() {
            const highlight = threeWay.children[1]
            threeWay.picks = []
            threeWay.selection = "a"
            tryCompare(highlight, "x", 3)
            compare(highlight.width, 80)
            // A click emits the value, also for the selected item.
            mouseClick(threeWay, 3 + 80 + 40, 18)
            mouseClick(threeWay, 3 + 80 + 40, 18)
            compare(threeWay.picks, ["b", "b"])
            tryCompare(highlight, "x", 83)
            // A value set from elsewhere moves it at once.
            threeWay.selection = "c"
            compare(highlight.x, 163)
        }

        function test_switchWithUnknownValueHasNoHighlight() {
            compare(unknown.selectedIndex, -1)
            verify(!unknown.children[1].visible)
        }

        function test_trackingOnlyLeftToRight() {
            compare(tracked.font.letterSpacing, 1)
            root.LayoutMirroring.enabled = true
            root.LayoutMirroring.childrenInherit = true
            compare(tracked.font.letterSpacing, 0)
            root.LayoutMirroring.enabled = false
            compare(tracked.font.letterSpacing, 1)
        }
    }
}
