import QtQuick
import QtQuick.Controls
import Kirun.Design

// A borderless field of a work card; with `max` above 0 a longer text keeps
// its first `max` characters.
TextField {
    id: field
    Accessible.name: field.placeholder

    property string placeholder
    property int weight: Font.Normal
    property int max: 0
    signal edited(string text)

    implicitHeight: 40
    leftPadding: 0
    placeholderText: placeholder
    font.family: "Manrope"
    font.pixelSize: 14
    font.weight: weight
    color: Theme.ink
    background: null
    onTextEdited: {
        const kept = max > 0 ? Design.trimToLimit(text, max) : text
        // Cut the way typing edits, not by assigning the text: an
        // assignment would end the binding, and the field would stop
        // showing the page (the trimmed text a save brings back).
        if (kept !== text)
            field.remove(kept.length, field.text.length)
        field.edited(kept)
    }
}
