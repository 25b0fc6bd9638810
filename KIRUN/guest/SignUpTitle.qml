import QtQuick
import Kirun.Design

// A sign-up button's title: its own width while that fits in `room`, else
// `room` wide, shrinking to 0.7 of its size before it is cut.
ManropeText {
    id: title

    property real room: implicitWidth

    width: Math.max(0, Math.min(implicitWidth, room))
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.floor(font.pixelSize * 0.7)
    elide: Text.ElideRight
    maximumLineCount: 1
}
