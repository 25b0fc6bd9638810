pragma ComponentBehavior: Bound

import QtQuick
import Kirun.Design
import Kirun.Call

// The call while it connects, waits, runs or failed: the status note, the
// stage, the controls, the microphone prompt, the note on keeping the text,
// and the transcript sheet over it all.
Item {
    id: screen
    objectName: "liveScreen"

    required property CallController controller
    property bool reduceMotion: false
    // The transcript sheet is open.
    property bool showText: false

    readonly property CallModel model: controller.model

    CallScreenLayout {
        anchors.fill: parent
        hear: screen.controller.hearText
        topArea: CallTopNote {
            text: screen.controller.statusText
            ok: screen.controller.statusOk
            failed: screen.controller.statusFailed
        }
        stageArea: CallStage {
            turn: screen.controller.turn
            name: screen.controller.hasPartner ? screen.model.partnerName : null
            subtitle: screen.controller.subtitle
            direct: screen.model.sameLanguage
            line: screen.model.stageLine
            failed: screen.controller.statusFailed
            failure: screen.controller.failure
            reduceMotion: screen.reduceMotion
        }
        controlsArea: CallControls {
            muted: screen.model.muted
            textOpen: screen.showText
            isHost: screen.model.isHost
            onMic: screen.controller.toggleMute()
            onText: screen.showText = true
            onEnd: screen.controller.endCall()
        }
        extraArea: Column {
            spacing: 10
            Column {
                objectName: "micPrompt"
                visible: screen.model.micDenied
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 48
                spacing: 10
                ManropeText {
                    width: parent.width
                    text: qsTranslate("Default", "Allow the microphone so the other person can hear you.")
                    size: 15
                    weight: Font.DemiBold
                    color: Theme.navy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    objectName: "openSettings"
                    visible: screen.controller.soundSettingsAvailable
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: settingsLabel.implicitWidth + 36
                    height: 44
                    radius: 22
                    color: Theme.navy
                    ManropeText {
                        id: settingsLabel
                        anchors.centerIn: parent
                        text: qsTranslate("Default", "Open Settings")
                        size: 15
                        weight: Font.Bold
                        color: Theme.white
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: screen.controller.openSoundSettings()
                    }
                }
            }
            Row {
                objectName: "keepNote"
                visible: screen.controller.keepNoteText.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                SymbolIcon {
                    name: screen.controller.keepNoteSymbol
                    size: 13
                    color: CallTheme.slate
                }
                ManropeText {
                    objectName: "keepNoteText"
                    text: screen.controller.keepNoteText
                    size: 13
                    weight: Font.DemiBold
                    color: CallTheme.slate
                }
            }
        }
    }
    // Made only while open (a closed sheet keeps no rows).
    Repeater {
        model: screen.showText ? 1 : 0
        CallTextSheet {
            objectName: "textSheet"
            width: screen.width
            height: screen.height
            turns: screen.controller.turns
            sameLanguage: screen.model.sameLanguage
            lastText: screen.controller.lastText
            onDismissed: screen.showText = false
        }
    }
}
