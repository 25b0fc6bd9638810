import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The editor of a short "about" text: at most `max` characters (as people
// count them: a flag or an emoji with a skin tone is one), a live counter,
// and a "B" button that wraps the selection in "**" or removes the "**"
// around it. Input beyond the limit is cut, keeping the first `max`
// characters. A longer text handed in by the caller stays as it is until the
// next change. The field draws no ground of its own.
Column {
    id: about

    property alias text: editor.text
    property int max: 500
    readonly property int count: Design.graphemeCount(editor.text)
    readonly property alias editor: editor

    property bool _shown: false
    property bool _trimming: false

    spacing: 0

    Item {
        id: area
        width: about.width
        // At least three lines, growing up to ten, then scrolling.
        readonly property real lineHeight: Math.ceil(metrics.height)
        height: Math.min(Math.max(editor.implicitHeight, 3 * lineHeight + 28), 10 * lineHeight + 28)

        FontMetrics {
            id: metrics
            font: Design.manrope(14, Font.Normal)
        }

        ManropeText {
            // The placeholder sits where the first typed character is drawn.
            x: 16
            y: 14
            width: parent.width - 32
            text: qsTranslate("Default", "A few words about you or your work")
            size: 14
            color: Theme.faint
            visible: editor.length === 0 && editor.preeditText.length === 0
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: editor.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: MacScrollBar {}

            T.TextArea {
                id: editor
                width: flick.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 14
                bottomPadding: 14
                implicitHeight: contentHeight + topPadding + bottomPadding
                wrapMode: TextEdit.Wrap
                font: Design.manrope(14, Font.Normal)
                color: Theme.ink
                selectionColor: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.28)
                selectedTextColor: Theme.ink
                textFormat: TextEdit.PlainText
                Accessible.name: qsTranslate("Default", "A few words about you or your work")

                onCursorRectangleChanged: {
                    // Keep the cursor in view while the text scrolls.
                    if (!activeFocus)
                        return
                    const bottom = cursorRectangle.y + cursorRectangle.height + bottomPadding
                    let y = flick.contentY
                    if (cursorRectangle.y - topPadding < y)
                        y = cursorRectangle.y - topPadding
                    else if (bottom > y + flick.height)
                        y = bottom - flick.height
                    flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
                }
                onTextChanged: about.trim()
            }
        }
    }

    // The footer: the bold button, then the counter at the trailing end.
    Item {
        width: about.width
        height: 44 + 4

        T.AbstractButton {
            id: boldButton
            anchors.left: parent.left
            anchors.leftMargin: 12
            width: 44
            height: 44
            Accessible.name: qsTranslate("Default", "Bold")
            Accessible.onPressAction: boldButton.clicked()
            focusPolicy: Qt.NoFocus // keep the editor's selection and focus
            onClicked: about.toggleBold()

            contentItem: Item {}
            background: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    radius: 16
                    color: boldButton.down ? Theme.line : Theme.fill
                }
                ManropeText {
                    anchors.centerIn: parent
                    text: qsTranslate("Default", "B")
                    size: 15
                    weight: Font.ExtraBold
                }
            }
        }

        ManropeText {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: boldButton.verticalCenter
            // Plain digits, no grouping, at every count.
            text: about.count + "/" + about.max
            size: 11
            color: Theme.muted
        }
    }

    function trim() {
        if (!_shown || _trimming)
            return
        const trimmed = Design.trimToLimit(editor.text, max)
        if (trimmed === editor.text)
            return
        _trimming = true
        const cursor = Math.min(editor.cursorPosition, trimmed.length)
        editor.text = trimmed
        editor.cursorPosition = cursor
        _trimming = false
    }

    function toggleBold() {
        const edit = Design.toggleBold(editor.text, editor.selectionStart, editor.selectionEnd, max)
        if (!edit)
            return
        editor.text = edit.text
        editor.select(edit.selectionStart, edit.selectionEnd)
        editor.forceActiveFocus()
    }

    Component.onCompleted: _shown = true
}
