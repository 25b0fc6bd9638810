import QtQuick
import QtTest
import Kirun.Notes

Item {
    id: stage
    width: 480
    height: 640

    Component {
        id: section
        MessagesSection { width: 440 }
    }
    Component {
        id: card
        SyncProblemCard { width: 440 }
    }
    Component {
        id: sheet
        QRScanSheet { notes: NotesLinkModel {} }
    }

    Component {
        id: sheetPopup
        NotesPopup {
            readonly property alias sheet: popupSheet
            QRScanSheet {
                id: popupSheet
                notes: NotesLinkModel {}
            }
        }
    }

    function byName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = byName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "NotesViews"
        when: windowShown

        function test_undecidedSectionWaitsAndTheCardTakesNoSpace() {
            const shown = createTemporaryObject(section, stage)
            verify(shown)
            compare(shown.notes.state, NotesSync.Unknown)
            verify(byName(shown, "notesChecking").visible)
            verify(!byName(shown, "connectDevice").visible)
            verify(!byName(shown, "showCode").visible)
            const problem = createTemporaryObject(card, stage)
            verify(!problem.visible)
            compare(problem.implicitHeight, 0)
        }

        // Opened, the sheet takes what is typed at once.
        function test_theOpenedSheetTakesTheTyping() {
            const popup = createTemporaryObject(sheetPopup, stage)
            popup.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(byName(popup.sheet, "linkCodeField").text, "ab")
        }

        function test_sheetKeepsTheCaseAndWaitsForTenLetters() {
            const typed = createTemporaryObject(sheet, stage)
            const field = byName(typed, "linkCodeField")
            const connect = byName(typed, "connectLinkCode")
            let handed = []
            typed.found.connect(text => handed.push(text))
            field.text = "ABCDEFGH-12"
            verify(!connect.enabled)
            typed.connect()
            compare(handed.length, 0)
            field.text = "  abcdeFGHJK "
            verify(connect.enabled)
            typed.connect()
            compare(handed, ["abcdeFGHJK"])
        }
    }
}
