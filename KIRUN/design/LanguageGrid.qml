// Repeater delegates read the enclosing control by its id, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Design
import QtQuick.Layouts
import QtQuick.Templates as T

// The spoken-language choice: the catalog's languages in four columns, each a
// white capsule with the language's own name; the chosen one turns dark.
// `languages` (the catalog by default) is a list of languages; `selection` the chosen code (or
// empty). A press emits picked(code), also for the chosen cell.
GridLayout {
    id: grid

    // A list of language values: QML 6.4 declares no typed list of them.
    property var languages: Design.languages()
    property string selection

    signal picked(string code)

    columns: 4
    columnSpacing: 6
    rowSpacing: 6

    Repeater {
        model: grid.languages

        T.AbstractButton {
            id: cell

            required property language modelData
            readonly property bool selected: grid.selection.length > 0 && grid.selection === modelData.code
            objectName: "language-" + modelData.code

            Layout.fillWidth: true
            Layout.minimumWidth: 10
            Layout.preferredWidth: 10 // equal columns, whatever the names
            implicitHeight: Math.max(40, name.implicitHeight + 12)
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.native
            Accessible.checked: selected
            Accessible.onPressAction: cell.clicked()
            // A button resets its accessible checked state as it completes: bind it again after.
            Component.onCompleted: Accessible.checked = Qt.binding(() => cell.selected)
            onClicked: grid.picked(modelData.code)

            background: Item {
                GlassSurface {
                    anchors.fill: parent
                    capsule: true
                    border.width: 1
                    border.color: cell.hovered && !cell.selected ? Theme.line : "transparent"
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.ink
                    opacity: cell.selected ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                    }
                }
                FocusRing { control: cell }
            }

            contentItem: Item {}
            ManropeText {
                id: name
                anchors.centerIn: parent
                width: Math.min(implicitWidth, cell.width - 8)
                text: cell.modelData.native
                size: 13
                weight: Font.DemiBold
                color: cell.selected ? "white" : Theme.ink
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(Design.manropeSize(13, Font.DemiBold) * 0.7)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Behavior on color {
                    ColorAnimation { duration: 200; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
