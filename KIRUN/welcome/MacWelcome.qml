pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Welcome

// The whole window while nobody is signed in: the logo and language menu, the
// two-line title, the network illustration and the sign-in card, which stays
// invisible and inert in the loading stage and fades in for the sign-in
// stage. Compact (stacked, illustration at 0.65) below 960 points of width.
Item {
    id: welcome

    // The root model: choosingLanguage, welcomeRoom, webBase.
    required property var app
    // True in the sign-in stage, false while loading.
    property bool signInStage: false

    readonly property bool compact: width < 960
    // Stacked, the illustration takes the height the rest leaves, up to 0.65
    // of its size: the card fits the smallest window the app allows.
    readonly property real netScale: !compact ? 1
        : Math.max(0.3, Math.min(0.65, (column.height - topRow.implicitHeight - topRow.Layout.topMargin
            - topRow.Layout.bottomMargin - title.contentHeight - content.spacing - card.implicitHeight
            - grid.rowSpacing) / 440))

    Rectangle {
        anchors.fill: parent
        color: MacTheme.white
    }
    MacWelcomeBackdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1200 + 32) - 32
        height: parent.height - 40
        spacing: 0

        RowLayout {
            id: topRow
            Layout.fillWidth: true
            Layout.topMargin: 36
            Layout.bottomMargin: 20
            SvgPicture {
                source: "images/Lockup.svg"
                Layout.preferredHeight: 32
                Layout.preferredWidth: 112
                Accessible.role: Accessible.Graphic
                Accessible.name: "KIRUN"
            }
            Item {
                Layout.fillWidth: true
            }
            MacWelcomeLanguage {
                app: welcome.app
            }
        }
        Item {
            Layout.fillHeight: true
        }
        // Stacked (illustration at 0.65 above the content) when compact,
        // side by side at full size when wide.
        GridLayout {
            id: grid
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: !welcome.compact
            Layout.maximumWidth: welcome.compact ? 560 : column.width
            columns: welcome.compact ? 1 : 3
            columnSpacing: 32
            rowSpacing: 8

            Item {
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                Layout.preferredWidth: 480 * welcome.netScale
                Layout.preferredHeight: 440 * welcome.netScale
                MacWelcomeNet {
                    objectName: "welcomeNet"
                    anchors.centerIn: parent
                    scale: welcome.netScale
                }
            }
            Item {
                visible: !welcome.compact
                Layout.fillWidth: true
            }
            ColumnLayout {
                id: content
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: welcome.compact
                Layout.maximumWidth: welcome.compact ? 560 : 520
                Layout.preferredWidth: welcome.compact ? -1 : 520
                spacing: welcome.compact ? 18 : 24

                // One text when compact (centred lines), two stacked lines
                // drawn 8 points closer when wide.
                Text {
                    id: title
                    objectName: "welcomeTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: welcome.compact ? Text.AlignHCenter : Text.AlignLeft
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    font.family: "Manrope"
                    font.pixelSize: welcome.compact ? 44 : 60
                    font.weight: Font.Bold
                    lineHeightMode: Text.FixedHeight
                    lineHeight: welcome.compact ? Math.ceil(font.pixelSize * 1.37) : Math.ceil(font.pixelSize * 1.37) - 8
                    color: MacTheme.ink
                    text: "<font color=\"" + MacTheme.faint + "\">" + qsTranslate("Mac", "Different languages.")
                          + "</font>" + (welcome.compact ? " " : "<br>") + qsTranslate("Mac", "One conversation.")
                }
                // The card's place is always laid out; the card is shown,
                // raised and clickable only for signing in. While it is
                // wholly transparent it is not visible either, so that its
                // pictures and shadows are not drawn for the first frame.
                Item {
                    Layout.fillWidth: true
                    implicitWidth: card.implicitWidth
                    implicitHeight: card.implicitHeight

                    MacSignInCard {
                        id: card
                        objectName: "welcomeCard"
                        width: parent.width
                        webBase: welcome.app.webBase
                        visible: opacity > 0
                        opacity: welcome.signInStage ? 1 : 0
                        enabled: welcome.signInStage
                        transform: Translate {
                            y: welcome.signInStage ? 0 : 12
                            Behavior on y {
                                NumberAnimation {
                                    duration: 700
                                    easing.type: Easing.BezierSpline
                                    easing.bezierCurve: [0.16, 1.0, 0.3, 1.0, 1, 1]
                                }
                            }
                        }
                        Behavior on opacity {
                            NumberAnimation {
                                duration: 700
                                easing.type: Easing.BezierSpline
                                easing.bezierCurve: [0.16, 1.0, 0.3, 1.0, 1, 1]
                            }
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }

    // A room link opened while signed out: the room's screen covers the
    // window once the sign-in stage has come.
    WelcomeRoomCover {
        app: welcome.app
        signInStage: welcome.signInStage
    }
}
