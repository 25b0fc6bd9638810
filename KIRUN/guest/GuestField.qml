import QtQuick
import QtQuick.Controls
import Kirun.Design

// A single-line field of the guest form on a faint white panel. `edited`
// comes only from typing, so showing a value never counts as a change.
TextField {
    id: field

    property string placeholder
    property bool secret: false
    property color outline: Qt.rgba(1, 1, 1, 0.16)
    property real outlineWidth: 1

    signal edited(string value)

    implicitHeight: 48
    leftPadding: 16
    rightPadding: 16
    echoMode: secret ? TextInput.Password : TextInput.Normal
    placeholderText: placeholder
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.4)
    Accessible.name: field.placeholder
    color: "white"
    font: Design.manrope(16, Font.DemiBold)
    onTextEdited: field.edited(text)
    background: Rectangle {
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.07)
        border.width: field.outlineWidth
        border.color: field.outline
    }
}
