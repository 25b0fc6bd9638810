// Repeater delegates read the editor by id, which the Qt 6.4 linter reports
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// The page's links, one field each with a remove button, and the add row
// while there are fewer than five.
ColumnLayout {
    id: editor

    required property MyPageModel model

    spacing: 8

    Repeater {
        model: editor.model.links
        delegate: RowLayout {
            id: linkRow
            required property int index
            required property string url
            objectName: "linkRow"
            Layout.fillWidth: true
            spacing: 8
            TextField {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                leftPadding: 12
                text: linkRow.url
                placeholderText: "https://"
                font.family: "Manrope"
                font.pixelSize: 14
                color: Theme.ink
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                background: Rectangle {
                    radius: 14
                    color: MacTheme.white
                }
                onTextEdited: editor.model.setLink(linkRow.index, text)
            }
            AbstractButton {
                Accessible.onPressAction: if (enabled) clicked()
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Accessible.name: qsTranslate("Mac", "Remove")
                onClicked: editor.model.removeLink(linkRow.index)
                contentItem: SymbolIcon {
                    name: "minus.circle.fill"
                    size: 20
                    color: Theme.faint
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {}
            }
        }
    }
    AddRow {
        objectName: "addLink"
        Layout.fillWidth: true
        visible: editor.model.links.count < 5
        title: qsTranslate("Mac", "Add link")
        onClicked: editor.model.addLink()
    }
}
