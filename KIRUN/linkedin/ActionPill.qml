import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// "Download" and "Update": a symbol and a title on the glass surface's
// white capsule, 36 high.
T.AbstractButton {
    id: pill
    Accessible.onPressAction: if (pill.enabled) pill.clicked()

    property string symbol

    implicitWidth: implicitContentWidth + 28
    implicitHeight: 36
    opacity: enabled ? 1 : 0.4
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: pill.down ? Theme.fill : Theme.white
        FocusRing { control: pill }
    }
    contentItem: SymbolLabel {
        symbol: pill.symbol
        text: pill.text
    }
}
