import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kirun.Design

// The dashed row that adds a link or a work.
AbstractButton {
    id: row
    Accessible.onPressAction: if (row.enabled) row.clicked()

    property string title

    implicitHeight: 44
    implicitWidth: 200
    contentItem: Row {
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            size: 13
            color: Theme.muted
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            size: 14
            weight: Font.Medium
            color: Theme.muted
        }
    }
    leftPadding: 14
    background: Shape {
        ShapePath {
            strokeColor: Theme.border
            strokeWidth: 1
            strokeStyle: ShapePath.DashLine
            dashPattern: [5, 4]
            fillColor: "transparent"
            startX: 14
            startY: 0.5
            PathLine { x: row.width - 14; y: 0.5 }
            PathArc { x: row.width - 0.5; y: 14; radiusX: 13.5; radiusY: 13.5 }
            PathLine { x: row.width - 0.5; y: row.height - 14 }
            PathArc { x: row.width - 14; y: row.height - 0.5; radiusX: 13.5; radiusY: 13.5 }
            PathLine { x: 14; y: row.height - 0.5 }
            PathArc { x: 0.5; y: row.height - 14; radiusX: 13.5; radiusY: 13.5 }
            PathLine { x: 0.5; y: 14 }
            PathArc { x: 14; y: 0.5; radiusX: 13.5; radiusY: 13.5 }
        }
    }
}
