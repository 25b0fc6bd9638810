import QtQuick
import Kirun
import Kirun.Design

// A section a test registers: it shows which dependencies it was made with.
Rectangle {
    objectName: "testSection"

    required property HomeSession session
    required property MacModals modals

    color: MacTheme.white
}
