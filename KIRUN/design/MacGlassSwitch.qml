// Repeater delegates read the enclosing control by its id, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// A segmented switch of the desktop screens. `options` is a list of
// { value, title } (titles are keys of the "Mac" string table); `selection`
// is the caller's value. A click emits picked(value) - also for the selected
// item - and the caller stores it; the highlight then slides to the new item
// with the glass spring. A value set from elsewhere moves it at once, and a
// value that matches no option shows no highlight.
Item {
    id: glassSwitch

    property var options: []
    property var selection
    // Width of every item; 0 sizes each item to its title.
    property real itemWidth: 0

    signal picked(var value)

    // The arrow keys move to the option beside and pick it, towards the
    // reading direction's end with the arrow that points there.
    function pickBeside(from: int, key: int) {
        const forward = (key === Qt.Key_Right) !== glassSwitch.LayoutMirroring.enabled;
        const to = from + (forward ? 1 : -1);
        const next = items.itemAt(to);
        if (!next)
            return;
        next.forceActiveFocus(Qt.TabFocusReason);
        picked(options[to].value);
    }

    readonly property int selectedIndex: {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === selection)
                return i
        }
        return -1
    }

    // True only for the change a click makes, so that only it springs.
    property bool _springNext: false

    implicitWidth: row.implicitWidth + 6
    implicitHeight: 36

    GlassSwitchBackground {
        anchors.fill: parent
    }

    GlassSelectionCapsule {
        id: highlight

        readonly property Item target: glassSwitch.selectedIndex >= 0 && items.count > glassSwitch.selectedIndex ? items.itemAt(glassSwitch.selectedIndex) : null

        visible: target !== null
        x: target ? row.x + target.x : 0
        y: row.y
        width: target ? target.width : 0
        height: 30

        Behavior on x {
            enabled: glassSwitch._springNext
            SpringAnimation { spring: 4.5; damping: 0.32; epsilon: 0.25 }
        }
        Behavior on width {
            enabled: glassSwitch._springNext
            SpringAnimation { spring: 4.5; damping: 0.32; epsilon: 0.25 }
        }
    }

    Row {
        id: row
        x: 3
        y: 3

        Repeater {
            id: items
            model: glassSwitch.options

            T.AbstractButton {
                id: item

                required property var modelData
                required property int index
                readonly property bool selected: index === glassSwitch.selectedIndex

                // "<switch's name>_<place>", for the tests that click an option.
                objectName: glassSwitch.objectName !== "" ? glassSwitch.objectName + "_" + index : ""

                implicitWidth: glassSwitch.itemWidth > 0 ? glassSwitch.itemWidth : title.implicitWidth + 32
                implicitHeight: 30
                Accessible.role: Accessible.RadioButton
                Accessible.name: title.text
                Accessible.checked: selected
                Accessible.onPressAction: item.clicked()
                // A button resets its accessible checked state as it completes: bind it again after.
                Component.onCompleted: Accessible.checked = Qt.binding(() => item.selected)

                contentItem: Item {}
                Keys.onLeftPressed: event => glassSwitch.pickBeside(index, event.key)
                Keys.onRightPressed: event => glassSwitch.pickBeside(index, event.key)
                FocusRing { control: item; anchors.margins: 0; cornerRadius: 15 }
                ManropeText {
                    id: title
                    anchors.centerIn: parent
                    width: glassSwitch.itemWidth > 0 ? Math.min(implicitWidth, glassSwitch.itemWidth - 8) : implicitWidth
                    text: qsTranslate("Mac", item.modelData.title)
                    size: 14
                    weight: item.selected ? Font.DemiBold : Font.Medium
                    color: item.selected ? MacTheme.ink : MacTheme.muted
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }

                onClicked: {
                    glassSwitch._springNext = true
                    glassSwitch.picked(modelData.value)
                    Qt.callLater(() => glassSwitch._springNext = false)
                }
            }
        }
    }
}
