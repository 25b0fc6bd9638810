import QtQuick
import QtQuick.Controls
import Kirun.Design

// A labelled one-line field with a limit in characters as people count them:
// a longer text (typed or pasted) keeps its first `max` characters.
Column {
    id: field

    property string label
    property string text
    property int max: 80
    property string placeholder
    signal edited(string text)

    spacing: 5

    ManropeText {
        text: field.label
        size: 12
        weight: Font.Medium
        color: MacTheme.muted
    }
    TextField {
        id: input
        objectName: "fieldInput"
        // Named by the label above it; the prompt inside stays its description.
        Accessible.name: field.label !== "" ? field.label : field.placeholder
        width: field.width
        height: 40
        leftPadding: 12
        rightPadding: 12
        text: field.text
        placeholderText: field.placeholder
        font.family: "Manrope"
        font.pixelSize: 14
        color: MacTheme.ink
        background: Rectangle {
            radius: 14
            color: MacTheme.white
            border.width: input.activeFocus ? 2 : 0
            border.color: MacTheme.ink
        }
        onTextEdited: {
            const kept = Design.trimToLimit(text, field.max)
            // Cut the way typing edits, not by assigning the text: an
            // assignment would end the binding, and the field would stop
            // showing the page (the trimmed text a save brings back).
            if (kept !== text)
                input.remove(kept.length, input.text.length)
            field.edited(kept)
        }
    }
}
