import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// A search field in a light capsule with a magnifying glass. `prompt` is a
// key of the "Mac" string table; `text` is the edited string.
Rectangle {
    id: search

    property string prompt
    property alias text: field.text
    readonly property alias field: field

    signal textEdited

    implicitWidth: 240
    implicitHeight: 40
    height: 40
    radius: height / 2
    color: MacTheme.fill
    border.width: field.activeFocus ? 1 : 0
    border.color: MacTheme.line

    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        SymbolIcon {
            id: glass
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 13
            color: MacTheme.muted
        }

        T.TextField {
            id: field
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - glass.width - parent.spacing
            padding: 0
            implicitHeight: contentHeight
            font: Design.manrope(14, Font.Normal)
            color: MacTheme.ink
            selectionColor: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.28)
            selectedTextColor: MacTheme.ink
            verticalAlignment: TextInput.AlignVCenter
            placeholderText: qsTranslate("Mac", search.prompt)
            placeholderTextColor: MacTheme.faint
            Accessible.name: placeholderText
            onTextEdited: search.textEdited()

            // The Templates field draws its placeholder only through a style;
            // draw it here, in the field's font.
            ManropeText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: field.placeholderText
                size: 14
                color: field.placeholderTextColor
                visible: field.length === 0 && field.preeditText.length === 0
                elide: Text.ElideRight
                horizontalAlignment: field.effectiveHorizontalAlignment
            }
        }
    }
}
