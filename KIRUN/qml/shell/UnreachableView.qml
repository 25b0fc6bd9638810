import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The screen of the unreachable phase: the stored sign-in could not be
// restored, because the service did not answer or the keychain could not be
// read (then its own message shows). One retry.
Rectangle {
    id: view

    // The root model: `tryAgain()` restores the session again.
    required property var app

    // Why, when it is not the connection: the keychain's message.
    readonly property string reason: view.app.unreachableReason

    color: Theme.white

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 300)
        spacing: 16

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: view.reason.length > 0 ? "lock.shield" : "wifi.exclamationmark"
            size: 44
            color: Theme.muted
        }
        ManropeText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            objectName: "unreachableTitle"
            text: view.reason.length > 0 ? view.reason : qsTranslate("Default", "No connection")
            size: view.reason.length > 0 ? 18 : 24
            weight: Font.Bold
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            visible: view.reason.length === 0
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Default", "Check the internet and try again.")
            size: 15
            weight: Font.DemiBold
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        // The button is made once the window has drawn, without holding up
        // the event loop: it is a Qt Quick Templates control, and without a
        // keyring this is the app's first screen, whose frame then comes
        // without loading those (2 MB). It is loaded by its file's address,
        // which the screen's own compilation does not resolve. Its place is
        // kept meanwhile, so nothing moves when it comes.
        Loader {
            id: tryAgain
            Layout.fillWidth: true
            asynchronous: true
            // A primary button's least height; the loader takes the
            // button's own once it has come.
            Layout.minimumHeight: 40
        }
    }
    Connections {
        target: view.Window.window
        enabled: tryAgain.status === Loader.Null
        function onFrameSwapped() {
            tryAgain.setSource(Qt.resolvedUrl("UnreachableRetry.qml"), {
                "app": view.app
            });
        }
    }
}
