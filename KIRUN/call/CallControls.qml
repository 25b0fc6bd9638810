import QtQuick

// The three round buttons of a call: microphone, text of the conversation,
// and end (for a host: for both) or leave. Each click runs its action once.
Row {
    id: controls

    property bool muted: false
    property bool textOpen: false
    property bool isHost: false

    signal mic
    signal text
    signal end

    spacing: 36

    CallRoundButton {
        objectName: "micButton"
        symbol: controls.muted ? "mic.slash.fill" : "mic.fill"
        active: controls.muted
        caption: qsTranslate("Call", "Microphone")
        label: controls.muted ? qsTranslate("Default", "Turn microphone on") : qsTranslate("Default", "Turn microphone off")
        onClicked: controls.mic()
    }
    CallRoundButton {
        objectName: "textButton"
        symbol: "text.alignleft"
        active: controls.textOpen
        caption: qsTranslate("Call", "Text")
        label: qsTranslate("Call", "Text of the conversation")
        onClicked: controls.text()
    }
    CallRoundButton {
        objectName: "endButton"
        symbol: "phone.down.fill"
        danger: true
        caption: controls.isHost ? qsTranslate("Default", "End") : qsTranslate("Default", "Leave")
        label: controls.isHost ? qsTranslate("Default", "End the conversation for both of you") : qsTranslate("Default", "Leave the conversation")
        onClicked: controls.end()
    }
}
