import QtQuick
import Kirun.Design

// The unreachable screen's one button: restores the session again.
PrimaryButton {
    // The root model.
    required property var app

    objectName: "tryAgain"
    text: qsTranslate("Default", "Try again")
    onClicked: app.tryAgain()
}
