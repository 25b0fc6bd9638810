import QtQuick
import QtQuick.Controls
import Kirun.Design

// A small symbol button of the nickname field's link actions.
AbstractButton {
    id: action
    Accessible.onPressAction: if (action.enabled) action.clicked()

    property string symbol

    implicitWidth: 30
    implicitHeight: 30
    contentItem: SymbolIcon {
        name: action.symbol
        size: 13
        color: MacTheme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        FocusRing { control: action; anchors.margins: 0 }
    }
}
