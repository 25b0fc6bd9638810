import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// The titled frame of the planning panels: the title and a round Close
// button over a scrolling body, 460 wide.
Item {
    id: frame

    property string title
    default property alias content: body.data
    // Where a creator adds the panel's content.
    readonly property Item contentParent: body

    implicitWidth: 460
    implicitHeight: Math.min(body.implicitHeight, 560) + header.height + 12 + 44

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
            }
            onClicked: CloseWindow.close()
        }
    }
    MacScroll {
        x: 22
        y: header.y + header.height + 12
        width: frame.width - 44
        height: Math.min(body.implicitHeight, 560)
        Column {
            id: body
            width: parent.width
        }
    }
}
