import QtQuick
import Kirun.Welcome

// The welcome screen over a stand-in root model, for pictures and clicks.
Item {
    id: root

    property bool signInStage: false
    property bool rightToLeft: false

    width: 1280
    height: 800
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    QtObject {
        id: app
        property string choosingLanguage: ""
        property string welcomeRoom: ""
        property string webBase: "https://kirun.app"
    }

    MacWelcome {
        objectName: "welcome"
        anchors.fill: parent
        app: app
        signInStage: root.signInStage
    }
}
