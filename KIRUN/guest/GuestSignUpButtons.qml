import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Guest

// The sign-up block of the guest screens: the terms row and the LinkedIn,
// Apple and Google buttons, each running its provider's flow in the browser.
// Until the terms are accepted the buttons are dimmed and a click on them
// only nudges the terms row.
Column {
    id: buttons

    // Where the proof goes: the after-call model, or the waiting room's model.
    property GuestAfterCallModel afterCall: null
    property GuestJoinModel room: null
    property GuestSeams seams: null
    readonly property GuestSignUpState signUpState: signUp
    property alias accepted: signUp.accepted

    readonly property color linkedInBlue: Qt.rgba(10 / 255, 102 / 255, 194 / 255, 1)

    spacing: 14
    enabled: !signUp.busy

    GuestSignUpState {
        id: signUp
        afterCall: buttons.afterCall
        room: buttons.room
        seams: buttons.seams
        onAcceptedChanged: if (buttons.afterCall)
            buttons.afterCall.accepted = accepted
    }

    ConsentRow {
        width: buttons.width
        topPadding: 2
        accepted: signUp.accepted
        nudge: signUp.nudge
        onAcceptedChanged: signUp.accepted = accepted
    }

    Item {
        id: stackArea
        width: buttons.width
        height: stack.implicitHeight

        Column {
            id: stack
            width: parent.width
            spacing: 10
            enabled: signUp.accepted
            opacity: signUp.accepted ? 1 : 0.45
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }

            AbstractButton {
                id: linkedIn
                objectName: "signUpLinkedIn"
                Accessible.onPressAction: if (linkedIn.enabled) linkedIn.clicked()
                Accessible.name: qsTranslate("Guest", "Continue with LinkedIn")
                width: parent.width
                height: 56
                leftPadding: 12
                rightPadding: 12
                onClicked: signUp.runNow(GuestSignUpState.LinkedIn)
                background: Rectangle {
                    radius: 18
                    color: buttons.linkedInBlue
                }
                // A control places and sizes its content item itself, so the
                // centred row stands inside a plain item that fills it.
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        Rectangle {
                            width: 26
                            height: 26
                            radius: 7
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                            ManropeText {
                                anchors.centerIn: parent
                                text: "in"
                                size: 14
                                weight: Font.ExtraBold
                                color: buttons.linkedInBlue
                            }
                        }
                        SignUpTitle {
                            anchors.verticalCenter: parent.verticalCenter
                            room: linkedIn.availableWidth - 26 - 10
                            text: qsTranslate("Guest", "Continue with LinkedIn")
                            size: 16
                            weight: Font.ExtraBold
                            color: "white"
                        }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 10
                AbstractButton {
                    id: apple
                    objectName: "signUpApple"
                    Accessible.onPressAction: if (apple.enabled) apple.clicked()
                    Accessible.name: qsTranslate("Guest", "Sign in with Apple")
                    width: (parent.width - 10) / 2
                    height: 48
                    leftPadding: 10
                    rightPadding: 10
                    onClicked: signUp.runNow(GuestSignUpState.Apple)
                    background: Rectangle {
                        radius: 16
                        color: "white"
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "apple.logo"
                                size: 16
                                color: "black"
                            }
                            SignUpTitle {
                                anchors.verticalCenter: parent.verticalCenter
                                room: apple.availableWidth - 16 - 6
                                text: qsTranslate("Guest", "Sign in with Apple")
                                size: 15
                                weight: Font.DemiBold
                                color: "black"
                            }
                        }
                    }
                }
                AbstractButton {
                    id: google
                    objectName: "signUpGoogle"
                    Accessible.onPressAction: if (google.enabled) google.clicked()
                    width: (parent.width - 10) / 2
                    height: 48
                    leftPadding: 10
                    rightPadding: 10
                    Accessible.name: qsTranslate("Guest", "Continue with Google")
                    onClicked: signUp.runNow(GuestSignUpState.Google)
                    background: Rectangle {
                        radius: 16
                        color: Qt.rgba(1, 1, 1, 0.14)
                        border.color: Qt.rgba(1, 1, 1, 0.3)
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            Rectangle {
                                width: 24
                                height: 24
                                radius: 12
                                color: "white"
                                anchors.verticalCenter: parent.verticalCenter
                                ManropeText {
                                    anchors.centerIn: parent
                                    text: "G"
                                    size: 14
                                    weight: Font.ExtraBold
                                    color: "#4285f4"
                                }
                            }
                            SignUpTitle {
                                anchors.verticalCenter: parent.verticalCenter
                                room: google.availableWidth - 24 - 8
                                text: "Google"
                                size: 15
                                weight: Font.DemiBold
                                color: "white"
                            }
                        }
                    }
                }
            }
        }

        // Before the terms are accepted, a click anywhere on the buttons nudges the terms row.
        MouseArea {
            objectName: "signUpNudgeLayer"
            anchors.fill: parent
            visible: !signUp.accepted
            onClicked: signUp.nudgeConsent()
        }
    }

    ManropeText {
        objectName: "signUpError"
        width: buttons.width
        visible: signUp.error.length > 0
        text: signUp.error
        size: 13
        weight: Font.DemiBold
        color: Qt.rgba(255 / 255, 154 / 255, 143 / 255, 1)
        wrapMode: Text.Wrap
    }

    BusyIndicator {
        objectName: "signUpSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        running: signUp.busy
        visible: running
    }
}
