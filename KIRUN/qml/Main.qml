import QtQuick
import Kirun
import Kirun.Welcome

// The app's one window: the root view with the full-window stage over it.
Window {
    id: window

    width: 1180
    height: 800
    minimumWidth: 900
    minimumHeight: 640
    visible: true
    color: "#ffffff"
    title: rootView.windowTitle

    RootView {
        id: rootView
        anchors.fill: parent
        app: AppModel
        language: ShellLanguage {}
        // The setup screen is loaded when its phase first comes.
        screens: ({ welcome: welcomeScreen, setup: Qt.resolvedUrl("../Setup/SetupView.qml") })
    }

    Component {
        id: welcomeScreen
        MacWelcome {
            app: AppModel
            signInStage: AppModel.welcomeStage === AppModel.SignIn
        }
    }

    // The stage lies beside the root view, not in it: it mirrors with it.
    MacStageView {
        anchors.fill: parent
        LayoutMirroring.enabled: rootView.rightToLeft
        LayoutMirroring.childrenInherit: true
    }
}
