import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// A one-line search field with a magnifying glass and the placeholder
// "Search or @nickname". Typing writes `text` at once; Return does nothing
// more. While there is text, a clear button ("Clear") empties it.
Rectangle {
    id: search

    property string text

    implicitWidth: 240
    implicitHeight: 40
    radius: height / 2
    color: MacTheme.fill
    border.width: field.activeFocus ? 1 : 0
    border.color: MacTheme.line

    SymbolIcon {
        id: glass
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: 13
        color: MacTheme.muted
    }

    T.TextField {
        id: field
        objectName: "searchText"
        anchors.left: glass.right
        anchors.leftMargin: 8
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: clear.visible ? 4 : 12
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        implicitHeight: contentHeight
        font: Design.manrope(14, Font.Normal)
        color: MacTheme.ink
        selectionColor: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.28)
        selectedTextColor: MacTheme.ink
        verticalAlignment: TextInput.AlignVCenter
        placeholderText: qsTranslate("History", "Search or @nickname")
        placeholderTextColor: MacTheme.faint
        Accessible.name: placeholderText
        text: search.text
        onTextEdited: search.text = text

        ManropeText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: field.placeholderText
            size: 14
            color: MacTheme.faint
            elide: Text.ElideRight
            visible: field.text.length === 0 && field.preeditText.length === 0
        }
    }

    T.AbstractButton {
        id: clear
        objectName: "clearSearch"
        Accessible.onPressAction: if (clear.enabled) clear.clicked()
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: search.text !== ""
        Accessible.name: qsTranslate("History", "Clear")
        contentItem: SymbolIcon {
            name: "xmark.circle.fill"
            size: 14
            color: MacTheme.faint
        }
        onClicked: search.text = ""
    }
}
