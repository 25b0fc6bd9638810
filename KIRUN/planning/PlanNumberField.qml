import QtQuick
import QtQuick.Controls
import Kirun.Design

// Two digits to type (0 … `top`), written back when editing ends.
TextField {
    id: field

    property int value
    property int largest: 59

    signal chosen(int number)

    width: 44
    height: 32
    horizontalAlignment: Text.AlignHCenter
    font.family: "Manrope"
    font.pixelSize: 14
    color: Theme.ink
    inputMethodHints: Qt.ImhDigitsOnly
    validator: IntValidator { bottom: 0; top: field.largest }
    text: (value < 10 ? "0" : "") + value
    background: Rectangle {
        radius: 8
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
    }
    onEditingFinished: {
        const number = parseInt(text, 10)
        if (!isNaN(number))
            chosen(number)
        text = Qt.binding(() => (value < 10 ? "0" : "") + value)
    }
}
