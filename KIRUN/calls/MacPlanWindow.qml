import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// The titled frame of the planning panels: the title and a round Close
// button over a scrolling body, 460 wide. The body scrolls once the panel
// would be taller than 560 or than the window leaves room for.
Item {
    id: frame

    property string title
    default property alias content: body.data
    // Where a creator adds the panel's content.
    readonly property Item contentParent: body
    readonly property real bodyHeight: Math.max(120,
        Math.min(body.implicitHeight, 560, (Window.height > 0 ? Window.height : 800) - 48 - header.height - 12 - 44))

    implicitWidth: 460
    implicitHeight: bodyHeight + header.height + 12 + 44

    Row {
        id: header
        x: 22
        y: 22
        width: frame.width - 44
        ManropeText {
            objectName: "planWindowTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - close.width
            text: frame.title
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
        }
        T.AbstractButton {
            id: close
            objectName: "planWindowClose"
            Accessible.onPressAction: if (close.enabled) close.clicked()
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 26
            implicitHeight: 26
            Accessible.name: qsTranslate("Default", "Close")
            contentItem: SymbolIcon {
                name: "xmark"
                size: 11
                color: MacTheme.muted
            }
            background: Rectangle {
                radius: 13
                color: Qt.rgba(1, 1, 1, 0.8)
                FocusRing { control: close }
            }
            onClicked: CloseWindow.close()
        }
    }
    MacScroll {
        x: 22
        y: header.y + header.height + 12
        width: frame.width - 44
        height: frame.bodyHeight
        Column {
            id: body
            width: parent.width
        }
    }
}
