import QtQuick
import QtTest
import Kirun.Design

// The about field: the limit in user-perceived characters, the counter and
// the bold action on the selection.
Item {
    id: root
    width: 500
    height: 400

    AboutField {
        id: field
        width: 480
        max: 20
    }

    AboutField {
        id: supplied
        y: 220
        width: 480
        max: 5
        text: "longer than five"
    }

    TestCase {
        name: "AboutField"
        when: windowShown

        function counter(f) { return f.children[1].children[1].text }
        function boldButton(f) { return f.children[1].children[0] }

        function init() {
            field.text = ""
        }

        function test_counterAndPlaceholder() {
            compare(counter(field), "0/20")
            field.editor.forceActiveFocus()
            keyClick(Qt.Key_H)
            compare(field.text, "h")
            compare(counter(field), "1/20")
            field.text = "🇺🇦👩🏽‍💻"
            compare(counter(field), "2/20")
        }

        function test_pasteIsCutToTheLimit() {
            field.text = "abcdefghijklmnopqrstuvwxyz"
            compare(field.text, "abcdefghijklmnopqrst")
            compare(counter(field), "20/20")
            field.text = "🇺🇦".repeat(25)
            compare(field.count, 20)
        }

        function test_suppliedLongTextStaysUntilTheNextChange() {
            compare(supplied.text, "longer than five")
            compare(counter(supplied), "16/5")
            supplied.editor.forceActiveFocus()
            supplied.editor.cursorPosition = supplied.text.length
            keyClick(Qt.Key_X)
            compare(supplied.text, "longe")
        }

        function test_boldWrapsAndUnwrapsTheSelection() {
            field.text = "say hello"
            field.editor.select(4, 9)
            mouseClick(boldButton(field))
            compare(field.text, "say **hello**")
            compare(field.editor.selectedText, "hello")
            mouseClick(boldButton(field))
            compare(field.text, "say hello")
            compare(field.editor.selectedText, "hello")
        }

        function test_boldAtTheCursor() {
            field.text = "ab"
            field.editor.cursorPosition = 1
            mouseClick(boldButton(field))
            compare(field.text, "a****b")
            compare(field.editor.cursorPosition, 3)
        }

        function test_boldRespectsTheLimit() {
            field.text = "12345678901234567" // max - 3
            field.editor.cursorPosition = 17
            mouseClick(boldButton(field))
            compare(field.text, "12345678901234567")
            field.text = "1234567890123456" // max - 4
            field.editor.cursorPosition = 16
            mouseClick(boldButton(field))
            compare(field.text, "1234567890123456****")
            compare(counter(field), "20/20")
        }

        function test_boldAroundAnEmojiCountsItOnce() {
            field.text = "hi 👩🏽‍💻"
            field.editor.select(3, field.text.length)
            mouseClick(boldButton(field))
            compare(field.text, "hi **👩🏽‍💻**")
            compare(field.editor.selectedText, "👩🏽‍💻")
        }
    }
}
