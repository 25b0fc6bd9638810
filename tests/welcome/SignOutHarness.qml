import QtQuick
import Kirun
import Kirun.Welcome

// The window's root view over a stand-in root model, with the real welcome
// screen: signed in first, then signed out, so the welcome screen is made
// the way it is after every sign-out (at the window's size, in the sign-in
// stage, cross-fading over what was shown).
Item {
    id: root

    property bool rightToLeft: false
    readonly property Item screen: rootView.currentScreen

    width: 1180
    height: 800

    QtObject {
        id: appModel
        // launching, signedOut, setup, home, unreachable
        property int phase: 2
        property bool hasUser: true
        property string userUiLang: ""
        property bool userOnboarded: false
        property string choosingLanguage: root.rightToLeft ? "ar" : "en"
        property string welcomeRoom: ""
        property string webBase: "https://kirun.app"
        function launchNow() {
        }
    }
    ShellLanguage {
        id: language
    }

    RootView {
        id: rootView
        anchors.fill: parent
        app: appModel
        language: language
        screens: ({ welcome: welcomeScreen })
    }
    Component {
        id: welcomeScreen
        MacWelcome {
            objectName: "welcome"
            app: appModel
            signInStage: true
        }
    }

    function signOut() {
        appModel.hasUser = false
        appModel.phase = 1
    }
}
