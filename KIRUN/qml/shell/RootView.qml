pragma ComponentBehavior: Bound

import QtQuick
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
    // The screen shown (the one fading in during a cross-fade).
    property Item currentScreen: null
    // The screen fading out, destroyed when it has.
    property Item leavingScreen: null
    // The screen of the last frame drawn. A screen replaced before it was
    // ever drawn (without a keyring the welcome screen gives way to the
    // unreachable one before the first frame) is dropped, and the new one is
    // shown at once: there is nothing on screen to cross-fade from.
    property Item drawnScreen: null
    Connections {
        target: rootView.Window.window
        enabled: rootView.drawnScreen !== rootView.currentScreen
        function onFrameSwapped() {
            rootView.drawnScreen = rootView.currentScreen;
        }
    }
    // The window title: the unread count is shown while signed in.
    readonly property string windowTitle: titleOf(currentScreen)

    signal linkRoomClosed

    // A screen's own title where it has one (the signed-in shell's); the
    // screens are of different types, so it is looked up by name.
    function titleOf(screen): string {
        return screen && screen.windowTitle !== undefined ? screen.windowTitle : "KIRUN";
    }

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    onInterfaceLanguageChanged: rootView.language.apply(interfaceLanguage)
    Component.onCompleted: {
        rootView.language.apply(interfaceLanguage);
        // The launch runs once per showing of the root view; the root model
        // only marks the loading stage as shown when it is past launching.
        // While launching it runs before the first screen is made: a launch
        // that fails at once (no session bus for the keychain) makes the
        // unreachable screen the first one without making the welcome
        // screen for nothing. Past launching it runs after, so that the
        // welcome screen's card fades in as it does from the loading stage.
        if (app.phase === 0) {
            app.launchNow();
            if (!currentScreen)
                show(false);
        } else {
            show(false);
            app.launchNow();
        }
    }
    onScreenKeyChanged: show(true)

    // A signed-in person's language also becomes the app's remembered one.
    property string watchedLanguage: app.hasUser ? app.userUiLang || "" : ""
    onWatchedLanguageChanged: {
        if (watchedLanguage !== "" && onboarded)
            language.remember(interfaceLanguage);
    }

    // The screens of the phases other than the first are loaded by URL when
    // their phase first comes, so that the welcome screen's start does not
    // load the signed-in shell's, the setup's or the unreachable screen's QML.
    function show(animated: bool) {
        const key = screenKey;
        if (key === "home") {
            const home = create(Qt.resolvedUrl("HomeView.qml"), {
                "app": rootView.app,
                "language": rootView.language
            });
            if (home)
                home["linkRoomClosed"].connect(rootView.linkRoomClosed);
            place(home, animated);
        } else if (key === "unreachable") {
            place(create(Qt.resolvedUrl("UnreachableView.qml"), {
                "app": rootView.app
            }), animated);
        } else if (!screens[key]) {
            place(placeholderScreen.createObject(screenArea, sized({})) as Item, animated);
        } else if (screens[key].createObject !== undefined) {
            place(screens[key].createObject(screenArea, sized({})) as Item, animated);
        } else {
            place(create(screens[key], {
                "app": rootView.app
            }), animated);
        }
    }

    // Makes the screen at this URL with these properties, in the screen area.
    function create(url: url, properties: var): Item {
        const component = Qt.createComponent(url);
        if (component.status !== Component.Ready) {
            console.warn(component.errorString());
            return null;
        }
        return component.createObject(screenArea, sized(properties)) as Item;
    }

    // A screen is made at the window's size, so that its texts are not laid
    // out a first time at no width.
    function sized(properties: var): var {
        properties["width"] = screenArea.width;
        properties["height"] = screenArea.height;
        return properties;
    }

    // Shows the new screen: at once, or fading in (0.25 s) over the current
    // one, which fades out and is then destroyed. A phase that changes again
    // during a cross-fade drops the screen that was leaving.
    function place(screen: Item, animated: bool) {
        if (!screen)
            return;
        enterFade.stop();
        exitFade.stop();
        if (leavingScreen) {
            leavingScreen.destroy();
            leavingScreen = null;
        }
        const previous = currentScreen;
        // Nothing drawn to cross-fade from: the first screen shows at once.
        if (!previous || previous !== drawnScreen)
            animated = false;
        screen.anchors.fill = screenArea;
        currentScreen = screen;
        if (previous && animated) {
            leavingScreen = previous;
            exitFade.target = previous;
            exitFade.start();
        } else if (previous) {
            previous.destroy();
        }
        if (animated) {
            screen.opacity = 0;
            enterFade.target = screen;
            enterFade.start();
        }
    }

    // A plain item rather than a stack view: the app never goes back, and the
    // first frame then needs no Qt Quick Controls.
    Item {
        id: screenArea
        anchors.fill: parent
    }
    NumberAnimation {
        id: enterFade
        property: "opacity"
        from: 0
        to: 1
        duration: 250
        easing.type: Easing.InOutQuad
    }
    NumberAnimation {
        id: exitFade
        property: "opacity"
        from: 1
        to: 0
        duration: 250
        easing.type: Easing.InOutQuad
        onFinished: {
            if (rootView.leavingScreen) {
                rootView.leavingScreen.destroy();
                rootView.leavingScreen = null;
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
