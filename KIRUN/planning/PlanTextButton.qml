import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// A plain text button of the proposal card: muted and semibold.
T.AbstractButton {
    id: control
    Accessible.onPressAction: if (control.enabled) control.clicked()

    implicitWidth: implicitContentWidth
    implicitHeight: 36
    contentItem: ManropeText {
        text: control.text
        size: 13
        weight: Font.DemiBold
        color: Theme.muted
        verticalAlignment: Text.AlignVCenter
    }
}
