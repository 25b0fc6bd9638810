pragma ComponentBehavior: Bound

import QtQuick
import Kirun.Design
import Kirun.Call

// The centre of the call screen: the partner's avatar with its ring (and
// waves while someone speaks), their name and the line under it, whose turn
// it is, and the live caption.
Column {
    id: stage

    // The turn by its raw name: wait, mic, connecting, peer, tr, you, me.
    property string turn: "wait"
    // The partner's name; null until the partner has joined.
    property var name: null
    property string subtitle
    property bool direct: false
    property string line
    // The call did not start: the stage waits for nobody and says why, when
    // there is more to say than the note at the top.
    property bool failed: false
    property string failure
    property bool reduceMotion: Motion.reduced

    readonly property var look: CallText.stageLook(turn, direct, name)
    readonly property string initials: CallText.initials(name)
    readonly property bool showsWaves: look.waves && !reduceMotion

    spacing: 14
    leftPadding: 24
    rightPadding: 24

    Item {
        id: avatar
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 168
        height: 176
        Accessible.ignored: true

        // Made only while they move: no work in still turns or under reduced motion.
        Item {
            id: waves
            objectName: "waves"
            width: 168
            height: 168
            readonly property int count: repeater.count
            Repeater {
                id: repeater
                model: stage.showsWaves ? 2 : 0
                Wave {
                    required property int index
                    anchors.fill: parent
                    color: CallTheme.named(stage.look.ring)
                    period: stage.look.wavePeriod
                    delay: index * 0.8
                }
            }
        }
        Item {
            width: 168
            height: 168
            opacity: stage.look.discOpacity
            Behavior on opacity {
                enabled: !stage.reduceMotion
                NumberAnimation {
                    duration: 250
                    easing.type: Easing.OutCubic
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.navy
            }
            ManropeText {
                objectName: "initials"
                anchors.centerIn: parent
                visible: stage.initials.length > 0
                text: stage.initials
                size: 56
                weight: Font.Black
                color: Theme.white
            }
            SymbolIcon {
                objectName: "personSymbol"
                anchors.centerIn: parent
                visible: stage.initials.length === 0
                name: "person.fill"
                size: 60
                color: Theme.white
                opacity: 0.55
            }
            // Stroked inside its bounds: the band from the disc's edge to 6 pt outside it.
            Rectangle {
                objectName: "ring"
                anchors.centerIn: parent
                width: 168 + 12
                height: 168 + 12
                radius: width / 2
                color: "transparent"
                border.width: 6
                border.color: CallTheme.named(stage.look.ring)
                Behavior on border.color {
                    enabled: !stage.reduceMotion
                    ColorAnimation {
                        duration: 250
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: stage.width - 48
        spacing: 4
        visible: !stage.failed

        ManropeText {
            objectName: "stageName"
            width: parent.width
            text: stage.name === null || stage.name === undefined ? qsTranslate("Default", "Waiting for the other person") : stage.name
            size: 30
            weight: Font.Black
            color: Theme.navy
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.6)
        }
        ManropeText {
            objectName: "stageSubtitle"
            width: parent.width
            text: stage.subtitle
            size: 15
            weight: Font.DemiBold
            color: CallTheme.slate
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ManropeText {
        objectName: "stageStatus"
        anchors.horizontalCenter: parent.horizontalCenter
        width: stage.width - 48
        topPadding: 6
        text: stage.failed ? stage.failure : stage.look.status
        size: stage.failed ? 17 : 22
        weight: stage.failed ? Font.DemiBold : Font.Black
        color: stage.failed ? CallTheme.slate : CallTheme.named(stage.look.statusColor)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: stage.width - 48
        height: Math.max(60, caption.visible ? caption.implicitHeight : 0)
        visible: !stage.failed

        ManropeText {
            id: caption
            objectName: "stageCaption"
            width: parent.width
            visible: stage.turn === "peer" || stage.line.length > 0
            textFormat: Text.StyledText
            text: stage.turn === "peer" ? stage.escaped(stage.line) + (stage.line.length > 0 ? " " : "") + "<font color=\"" + Theme.accent + "\">• • •</font>" : stage.escaped(stage.line)
            size: 20
            weight: Font.DemiBold
            color: CallTheme.named(stage.look.captionColor)
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize + 4
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
        }
    }

    function escaped(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }
}
