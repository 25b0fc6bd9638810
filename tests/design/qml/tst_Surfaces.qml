import QtQuick
import QtTest
import Kirun.Design

// The readable column, the error note and the light backdrop.
Item {
    id: root
    width: 900
    height: 600

    ReadableScrollColumn {
        id: column
        width: 800
        height: 300
        Rectangle { id: block; width: parent.width; height: 900; color: "transparent" }
    }

    ErrorNote {
        id: note
        y: 320
        width: 360
        property int retries: 0
        onRetry: retries += 1
    }

    LightGlassBackground {
        id: still
        y: 420
        width: 300
        height: 150
        reduceMotion: true
    }

    LightGlassBackground {
        id: moving
        x: 320
        y: 420
        width: 300
        height: 150
        reduceMotion: false
    }

    TestCase {
        name: "Surfaces"
        when: windowShown

        function test_readableColumnMargins() {
            column.width = 800
            compare(column.contentMargin, 104)
            compare(block.width, 592)
            compare(block.mapToItem(column, 0, 0).x, 104)
            column.width = 600
            compare(column.contentMargin, 4)
            column.width = 592
            compare(column.contentMargin, 0)
            compare(block.width, 592)
        }

        function test_errorNoteRetriesOnceAndKeepsItsButtonAtTheEnd() {
            const retryButton = note.children[1].children[3]
            mouseClick(retryButton)
            compare(note.retries, 1)
            const shortEnd = retryButton.mapToItem(note, retryButton.width, 0).x
            note.text = "A long message that surely needs more than one line in a note this narrow, and then some more."
            tryVerify(() => note.height > 60, 2000, "the message wraps onto further lines")
            verify(note.children[1].children[1].lineCount > 1)
            compare(retryButton.mapToItem(note, retryButton.width, 0).x, shortEnd)
            compare(shortEnd, note.width - 14)
        }

        function test_backdropStandsStillWhenMotionIsReduced() {
            compare(still.centre, Qt.point(0.1, 0.45))
            const t = still.time
            wait(200)
            compare(still.time, t)
            const before = moving.time
            tryVerify(() => moving.time > before, 1000)
        }
    }
}
