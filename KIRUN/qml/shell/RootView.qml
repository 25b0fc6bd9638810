pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun

// The window's content: one screen per phase of the root model, cross-faded
// (0.25 s), in the interface language and its writing direction.
Item {
    id: rootView

    // The root model: phase ("launching", "signedOut", "setup", "home",
    // "unreachable"), user, choosingLanguage, start(), signOut().
    required property var app
    property var languages: []
    property var saves
    // Screens of phases whose subsystems provide them ({ welcome, setup }).
    property var screens: ({})

    readonly property string interfaceLanguage: ShellLanguage.choose(
        app.user && app.user.onboarded ? app.user.uiLang || "" : "",
        !!(app.user && app.user.onboarded), app.choosingLanguage || "")
    readonly property bool rightToLeft: ShellLanguage.isRightToLeft(interfaceLanguage)
    readonly property string screenKey: {
        switch (app.phase) {
        case "setup":
            return "setup";
        case "home":
            return "home";
        case "unreachable":
            return "unreachable";
        default:
            return "welcome";
        }
    }
    readonly property Item currentScreen: stack.currentItem

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    onInterfaceLanguageChanged: ShellLanguage.apply(interfaceLanguage)
    Component.onCompleted: {
        ShellLanguage.apply(interfaceLanguage);
        stack.replace(null, componentFor(screenKey), {}, StackView.Immediate);
    }
    onScreenKeyChanged: stack.replace(null, componentFor(screenKey), {})

    // A signed-in person's language also becomes the app's remembered one.
    property string watchedLanguage: app.user ? app.user.uiLang || "" : ""
    onWatchedLanguageChanged: {
        if (watchedLanguage !== "" && app.user && app.user.onboarded)
            ShellLanguage.remember(interfaceLanguage);
    }

    function componentFor(key) {
        if (key === "home")
            return homeScreen;
        if (key === "unreachable")
            return unreachableScreen;
        return screens[key] || placeholderScreen;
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
        id: homeScreen
        HomeView {
            app: rootView.app
            languages: rootView.languages
            saves: rootView.saves
        }
    }
    Component {
        id: unreachableScreen
        UnreachableView {
            app: rootView.app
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
