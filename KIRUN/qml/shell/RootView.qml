pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun

// The window's content: one screen per phase of the root model, cross-faded
// (0.25 s), in the interface language and its writing direction.
Item {
    id: rootView

    // The root model: phase (Launching, SignedOut, Setup, Home, Unreachable),
    // the signed-in account (hasUser, userName, userEmail, userPhotoUrl,
    // userUiLang, userOnboarded), choosingLanguage, homeRoom, homeNick,
    // launchNow(), tryAgain(), requestSignOut().
    required property var app
    // Chooses, applies, remembers and saves the interface language.
    required property ShellLanguage language
    // Screens of phases whose subsystems provide them ({ welcome, setup }):
    // a Component, or the URL of a screen with an `app` property, made the
    // first time its phase comes.
    property var screens: ({})

    readonly property bool onboarded: !!(app.hasUser && app.userOnboarded)
    readonly property string interfaceLanguage: language.choose(onboarded ? app.userUiLang || "" : "",
                                                                      onboarded, app.choosingLanguage || "")
    readonly property bool rightToLeft: language.isRightToLeft(interfaceLanguage)
    // The phases in the root model's order; launching and signed out share
    // one welcome screen.
    readonly property string screenKey: ["welcome", "welcome", "setup", "home", "unreachable"][app.phase] || "welcome"
    readonly property var currentScreen: stack.currentItem
    // The window title: the unread count is shown while signed in.
    readonly property string windowTitle: currentScreen && currentScreen.windowTitle !== undefined
                                          ? currentScreen.windowTitle : "KIRUN"

    signal linkRoomClosed

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    onInterfaceLanguageChanged: rootView.language.apply(interfaceLanguage)
    Component.onCompleted: {
        rootView.language.apply(interfaceLanguage);
        show(StackView.Immediate);
        // The launch runs once per showing of the root view; the root model
        // only marks the loading stage as shown when it is past launching.
        app.launchNow();
    }
    onScreenKeyChanged: show(StackView.Transition)

    // A signed-in person's language also becomes the app's remembered one.
    property string watchedLanguage: app.hasUser ? app.userUiLang || "" : ""
    onWatchedLanguageChanged: {
        if (watchedLanguage !== "" && onboarded)
            language.remember(interfaceLanguage);
    }

    // The screens of the phases other than the first are loaded by URL when
    // their phase first comes, so that the welcome screen's start does not
    // load the signed-in shell's, the setup's or the unreachable screen's QML.
    function show(operation) {
        const key = screenKey;
        if (key === "home") {
            const home = stack.replace(null, Qt.resolvedUrl("HomeView.qml"), {
                "app": rootView.app,
                "language": rootView.language
            }, operation);
            if (home)
                home.linkRoomClosed.connect(rootView.linkRoomClosed);
        } else if (key === "unreachable") {
            stack.replace(null, Qt.resolvedUrl("UnreachableView.qml"), {
                "app": rootView.app
            }, operation);
        } else if (!screens[key]) {
            stack.replace(null, placeholderScreen, {}, operation);
        } else if (screens[key].createObject !== undefined) {
            stack.replace(null, screens[key], {}, operation);
        } else {
            stack.replace(null, screens[key], {
                "app": rootView.app
            }, operation);
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        replaceEnter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }
        replaceExit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }
    }

    Component {
        id: placeholderScreen
        SectionPlaceholder {
            objectName: "phase_" + rootView.screenKey
            title: rootView.screenKey === "setup" ? qsTranslate("Mac", "Setup") : "KIRUN"
        }
    }
}
