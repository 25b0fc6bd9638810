import QtQuick

// A place in a layout for an item made elsewhere: it takes the item in, gives
// it its width (or centres it) and is as high as the item wants to be.
Item {
    id: slot

    property Item content
    property bool centred: false

    implicitHeight: content ? content.implicitHeight : 0
    implicitWidth: content ? content.implicitWidth : 0

    onContentChanged: place()
    onCentredChanged: place()
    Component.onCompleted: place()

    function place() {
        if (!content)
            return
        content.parent = slot
        if (centred) {
            content.anchors.horizontalCenter = slot.horizontalCenter
        } else {
            content.width = Qt.binding(() => slot.width)
        }
    }
}
