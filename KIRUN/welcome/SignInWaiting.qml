import QtQuick
import QtQuick.Controls.Basic
import Kirun.Design
import Kirun.Welcome

// Over the sign-in card while a sign-in runs: a progress mark; while it waits
// for the browser, what to do and a way out.
Rectangle {
    id: waiting

    required property SignInCardModel model

    objectName: "signInWaiting"
    radius: 24
    visible: waiting.model.busy
    color: Qt.rgba(1, 1, 1, 0.88)

    Column {
        anchors.centerIn: parent
        spacing: 10
        width: Math.min(parent.width - 44, 360)
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 28
            implicitHeight: 28
            running: waiting.model.busy
        }
        ManropeText {
            width: parent.width
            visible: waiting.model.waiting
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Mac", "Finish signing in in your browser.")
            size: 14
            weight: Font.Medium
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        MacPill {
            objectName: "signInCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: waiting.model.waiting
            ghost: true
            small: true
            text: qsTranslate("Mac", "Cancel")
            onClicked: waiting.model.cancel()
        }
    }
}
