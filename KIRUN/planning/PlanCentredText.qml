import QtQuick
import Kirun.Design

// A centred line of the confirmation's header, at most two lines.
ManropeText {
    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    color: Theme.ink
}
