pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Welcome

// The card with which a signed-out person signs in: a hint for invited
// people, one button per provider (LinkedIn once a client id is known), the
// terms checkbox that every button needs first, and one error line. While a
// sign-in runs the card is disabled; while it waits for the browser it offers
// Cancel, since the browser cannot tell when its page was closed.
Item {
    id: card

    // "https://" and the service's web host, for the legal pages.
    property string webBase: "https://kirun.app"
    property SignInCardModel model: SignInCardModel {}
    readonly property string termsAddress: webBase + "/terms"
    readonly property string privacyAddress: webBase + "/privacy"

    implicitWidth: 520
    implicitHeight: column.implicitHeight

    // The sign-in configuration is asked for after the window's first frame
    // (from the event loop, not inside the frame's signal): the request sets
    // up TLS, which would otherwise hold the first frame.
    property bool configurationAsked: false
    Connections {
        target: card.Window.window
        enabled: !card.configurationAsked
        function onFrameSwapped() {
            card.configurationAsked = true;
            askConfiguration.start();
        }
    }
    Timer {
        id: askConfiguration
        interval: 0
        onTriggered: card.model.loadConfiguration()
    }

    SoftShadow {
        visible: card.opacity > 0
        anchors.fill: parent
        cornerRadius: 24
        color: Qt.rgba(0, 0, 0, 0.12)
        blur: 16
        offsetY: 12
    }
    SoftShadow {
        visible: card.opacity > 0
        anchors.fill: parent
        cornerRadius: 24
        color: Qt.rgba(0, 0, 0, 0.08)
        blur: 1.5
        offsetY: 1
    }
    Rectangle {
        anchors.fill: parent
        radius: 24
        color: MacTheme.white
        border.width: 1
        border.color: Qt.rgba(23 / 255, 23 / 255, 23 / 255, 0.06)
    }

    // Positioned columns, not layouts: the wrapping texts are given their
    // widths directly, so the card's height follows their lines at once. A
    // layout measured them as one line before it set their width, and a
    // welcome screen made at its final size (after a sign-out) kept the
    // card one line short of its content.
    Column {
        id: column
        width: parent.width
        enabled: !card.model.busy

        ManropeText {
            objectName: "signInHint"
            x: 22
            width: column.width - 44
            topPadding: 18
            bottomPadding: 18
            text: qsTranslate("Mac", "Invited to a conversation? Open the link from the invitation; no sign-in needed.")
            size: 14
            color: MacTheme.muted
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize + 3 + 4
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "signInPanel"
            x: 8
            width: column.width - 16
            height: panel.implicitHeight + 28
            radius: 18
            color: MacTheme.paper
            border.width: 1
            border.color: Qt.rgba(239 / 255, 239 / 255, 239 / 255, 1)

            Column {
                id: panel
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 12

                RowLayout {
                    width: panel.width
                    spacing: 8
                    ProviderButton {
                        objectName: "signInApple"
                        title: "Apple"
                        dark: true
                        accessibleName: qsTranslate("Default", "Continue with Apple")
                        onPressed: card.model.press(SignInCardModel.Apple)
                        SymbolIcon {
                            name: "apple.logo"
                            size: 15
                            color: Qt.rgba(250 / 255, 250 / 255, 250 / 255, 1)
                        }
                    }
                    ProviderButton {
                        objectName: "signInGoogle"
                        title: "Google"
                        accessibleName: qsTranslate("Default", "Continue with Google")
                        onPressed: card.model.press(SignInCardModel.Google)
                        SvgPicture {
                            width: 16
                            height: 16
                            source: "images/GoogleG.svg"
                        }
                    }
                    ProviderButton {
                        objectName: "signInLinkedIn"
                        visible: card.model.linkedInID !== ""
                        title: "LinkedIn"
                        accessibleName: qsTranslate("Default", "Continue with LinkedIn")
                        onPressed: card.model.press(SignInCardModel.LinkedIn)
                        Rectangle {
                            width: 18
                            height: 18
                            radius: 4
                            color: Qt.rgba(10 / 255, 102 / 255, 194 / 255, 1)
                            ManropeText {
                                anchors.centerIn: parent
                                text: "in"
                                size: 11
                                weight: Font.Bold
                                color: MacTheme.white
                            }
                        }
                    }
                }

                Row {
                    id: terms
                    objectName: "signInTerms"
                    width: panel.width
                    spacing: 10
                    // Swings twice to each side for every press before the
                    // terms are accepted.
                    property real shake: card.model.shake
                    Behavior on shake {
                        NumberAnimation {
                            duration: 450
                            easing.type: Easing.InOutQuad
                        }
                    }
                    transform: Translate {
                        x: 5 * Math.sin(4 * Math.PI * terms.shake)
                    }

                    // A check box of the card's own look: the box alone, with
                    // the room a check box's empty label would take beside it.
                    Item {
                        id: checkbox
                        objectName: "signInAccept"
                        readonly property bool checked: card.model.accepted
                        implicitWidth: 16 + 6
                        implicitHeight: 16
                        activeFocusOnTab: true
                        function toggle() {
                            card.model.accepted = !checked;
                        }
                        Keys.onSpacePressed: toggle()
                        Keys.onReturnPressed: toggle()
                        Keys.onEnterPressed: toggle()
                        Accessible.role: Accessible.CheckBox
                        // The words alone: the shown text carries its links' markup.
                        Accessible.name: qsTranslate("Default", "I accept the [terms of use](%1) and the [privacy policy](%2)")
                            .replace(/\[([^\]]*)\]\([^)]*\)/g, "$1")
                        Accessible.checkable: true
                        Accessible.checked: checked
                        Accessible.onPressAction: toggle()
                        Accessible.onToggleAction: toggle()
                        Rectangle {
                            width: 16
                            height: 16
                            y: 1
                            radius: 4
                            color: checkbox.checked ? MacTheme.ink : MacTheme.white
                            border.width: 1
                            border.color: checkbox.checked ? MacTheme.ink : MacTheme.faint
                            SymbolIcon {
                                anchors.centerIn: parent
                                visible: checkbox.checked
                                name: "checkmark"
                                size: 10
                                color: MacTheme.white
                            }
                            ItemFocusRing { target: checkbox; cornerRadius: 4 }
                        }
                        // Takes the keyboard focus when pressed, as a check box does.
                        MouseArea {
                            anchors.fill: parent
                            onPressed: checkbox.forceActiveFocus(Qt.MouseFocusReason)
                            onClicked: checkbox.toggle()
                        }
                    }
                    Text {
                        id: consent
                        width: terms.width - checkbox.width - terms.spacing
                        // The table's text marks its links the Markdown way; drawn
                        // as styled text so the links take the card's ink.
                        text: qsTranslate("Default", "I accept the [terms of use](%1) and the [privacy policy](%2)")
                            .arg(card.termsAddress).arg(card.privacyAddress)
                            .replace(/\[([^\]]*)\]\(([^)]*)\)/g, "<a href=\"$2\">$1</a>")
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        font: Design.manrope(13, Font.Normal)
                        color: MacTheme.muted
                        linkColor: MacTheme.ink
                        lineHeightMode: Text.FixedHeight
                        lineHeight: font.pixelSize + 3 + 4
                        // Only the two legal pages ever open from here.
                        onLinkActivated: link => {
                            if (link === card.termsAddress || link === card.privacyAddress)
                                Qt.openUrlExternally(link);
                        }
                        HoverHandler {
                            cursorShape: consent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }

                ManropeText {
                    objectName: "signInError"
                    width: panel.width
                    visible: card.model.error !== ""
                    text: card.model.error
                    size: 13
                    color: MacTheme.ink
                    wrapMode: Text.Wrap
                }
            }
        }
        Item {
            width: 1
            height: 8
        }
    }

    // While a sign-in runs: a progress mark; while it waits for the browser,
    // what to do and a way out. Made when a sign-in first runs, so that the
    // welcome screen's first frame needs no Qt Quick Controls.
    readonly property bool busy: card.model.busy
    onBusyChanged: makeWaiting()
    Component.onCompleted: makeWaiting()
    function makeWaiting() {
        if (busy && waiting.status === Loader.Null)
            waiting.setSource(Qt.resolvedUrl("SignInWaiting.qml"), {
                "model": card.model
            });
    }
    Loader {
        id: waiting
        anchors.fill: parent
    }
}
