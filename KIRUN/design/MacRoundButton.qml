import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// A round, icon-only button of the desktop screens. `symbol` names a symbol
// (see Symbols); `label` is a key of the "Mac" string table, read out by
// screen readers and shown as a tooltip-free accessible name only.
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    property string symbol
    property string label

    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    Accessible.name: qsTranslate("Mac", label)
    opacity: enabled ? 1 : 0.4

    contentItem: SymbolIcon {
        name: control.symbol
        size: 13
        weight: Font.DemiBold
        color: MacTheme.ink
    }

    background: Rectangle {
        radius: width / 2
        color: MacTheme.selection
        border.width: control.hovered ? 1 : 0
        border.color: MacTheme.line
        FocusRing { control: control }
    }
}
