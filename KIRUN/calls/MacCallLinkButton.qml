import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// The round link button on the line of a call: asks for the call's
// confirmation with its link (`present`, given by the calls section, opens
// it in the window's modal presenter); without one it does nothing.
T.AbstractButton {
    id: button

    property var call
    property var present: null

    objectName: "callLinkButton"
    Accessible.onPressAction: if (button.enabled) button.clicked()
    implicitWidth: 28
    implicitHeight: 28
    hoverEnabled: true
    Accessible.name: qsTranslate("Mac", "Copy link")

    contentItem: SymbolIcon {
        name: "link"
        size: 12
        color: MacTheme.muted
    }
    background: Rectangle {
        radius: width / 2
        color: MacTheme.fill
        FocusRing { control: button }
    }

    onClicked: {
        if (present && call)
            present.call(null, call)
    }
}
