import QtQuick
import QtTest
import "../support/qml"
import Kirun.Call
import Kirun.Design
import CallViewTest

// The call screens' pieces on their own: the controls by their inputs, the
// stage in every turn, the link gone screen for every status.
Item {
    id: stage
    width: 420
    height: 640

    property bool rightToLeft: false

    Item {
        id: holder
        anchors.fill: parent
        LayoutMirroring.enabled: stage.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: controls
        Rectangle {
            property alias row: row
            anchors.fill: parent
            color: "white"
            CallControls {
                id: row
                anchors.centerIn: parent
            }
        }
    }
    Component {
        id: callStage
        Rectangle {
            property alias stage: stageView
            anchors.fill: parent
            color: "white"
            CallStage {
                id: stageView
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Component {
        id: linkGone
        LinkGoneView {
            anchors.fill: parent
        }
    }

    SceneCase {
        name: "CallParts"
        when: windowShown

        function init() {
            stage.rightToLeft = false
            CallTest.useLanguage("en")
        }

        function test_controlFacesAndLabels_data() {
            return [
                { tag: "plain", muted: false, textOpen: false, isHost: false, mic: "mic.fill", micActive: false, micLabel: "Turn microphone off", end: "Leave", endLabel: "Leave the conversation" },
                { tag: "muted", muted: true, textOpen: false, isHost: false, mic: "mic.slash.fill", micActive: true, micLabel: "Turn microphone on", end: "Leave", endLabel: "Leave the conversation" },
                { tag: "host with text open", muted: false, textOpen: true, isHost: true, mic: "mic.fill", micActive: false, micLabel: "Turn microphone off", end: "End", endLabel: "End the conversation for both of you" }
            ]
        }
        function test_controlFacesAndLabels(data) {
            const view = createTemporaryObject(controls, holder)
            const row = view.row
            row.muted = data.muted
            row.textOpen = data.textOpen
            row.isHost = data.isHost
            const mic = findChild(row, "micButton")
            const text = findChild(row, "textButton")
            const end = findChild(row, "endButton")
            compare(findChild(mic, "symbol").name, data.mic)
            compare(findChild(mic, "face").color, data.micActive ? Theme.navy : CallTheme.mist)
            compare(findChild(mic, "symbol").color, data.micActive ? Theme.white : Theme.navy)
            compare(findChild(mic, "face").Accessible.name, data.micLabel)
            compare(findChild(mic, "caption").text, "Microphone")
            compare(findChild(text, "face").color, data.textOpen ? Theme.navy : CallTheme.mist)
            compare(findChild(text, "caption").text, "Text")
            compare(findChild(text, "face").Accessible.name, "Text of the conversation")
            compare(findChild(end, "face").color, CallTheme.red)
            compare(findChild(end, "symbol").name, "phone.down.fill")
            compare(findChild(end, "caption").text, data.end)
            compare(findChild(end, "face").Accessible.name, data.endLabel)

            let clicks = { mic: 0, text: 0, end: 0 }
            row.mic.connect(() => clicks.mic += 1)
            row.text.connect(() => clicks.text += 1)
            row.end.connect(() => clicks.end += 1)
            mouseClick(findChild(end, "face"))
            mouseClick(findChild(mic, "face"))
            compare(clicks, { mic: 1, text: 0, end: 1 })
        }

        function test_stageInEveryTurn_data() {
            const turns = ["wait", "mic", "connecting", "peer", "tr", "you", "me"]
            let rows = []
            for (const lang of ["en", "ar"])
                for (const turn of turns)
                    rows.push({ tag: turn + "-" + lang, turn: turn, lang: lang, waves: ["mic", "peer", "tr", "me"].indexOf(turn) >= 0 })
            return rows
        }
        function test_stageInEveryTurn(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.lang === "ar"
            const view = createTemporaryObject(callStage, holder)
            const s = view.stage
            s.reduceMotion = false
            s.turn = data.turn
            s.name = data.turn === "wait" ? null : "anna maria lee"
            s.subtitle = data.turn === "wait" ? "The call starts by itself" : "Français · 03:07"
            s.line = data.turn === "wait" || data.turn === "mic" ? "" : "Bonjour, je suis dans le train et j'arrive dans dix minutes."
            compare(findChild(s, "waves").count, data.waves ? 2 : 0)
            tryCompare(findChild(s, "ring").border, "color", CallTheme.named(s.look.ring))
            // The ring's band starts at the disc's edge and reaches 6 pt outside it.
            const ring = findChild(s, "ring")
            compare(ring.width - 2 * ring.border.width, 168)
            compare(ring.border.width, 6)
            if (data.lang === "en" && data.turn === "peer")
                compare(findChild(s, "stageStatus").text, "anna is speaking — please wait")
            if (data.turn === "wait") {
                verify(findChild(s, "personSymbol").visible)
                if (data.lang === "en")
                    compare(findChild(s, "stageName").text, "Waiting for the other person")
            } else {
                compare(findChild(s, "initials").text, "AM")
            }
            snap(view, "call-stage-" + data.turn + "-" + data.lang)

            // Reduced motion: no waves are made at all.
            s.reduceMotion = true
            compare(findChild(s, "waves").count, 0)
        }

        function test_stageCaptionRules() {
            const view = createTemporaryObject(callStage, holder)
            const s = view.stage
            s.turn = "peer"
            s.name = "   "
            s.line = ""
            verify(findChild(s, "personSymbol").visible)
            compare(findChild(s, "stageName").text, "   ")
            compare(findChild(s, "stageStatus").text, " is speaking — please wait")
            verify(findChild(s, "stageCaption").visible)
            verify(findChild(s, "stageCaption").text.indexOf("• • •") >= 0)
            s.turn = "tr"
            verify(!findChild(s, "stageCaption").visible)
            // Markup in a caption is shown as text.
            s.line = "<b>bold</b> & co"
            verify(findChild(s, "stageCaption").text.indexOf("&lt;b&gt;") >= 0)
            s.turn = "me"
            s.direct = true
            compare(findChild(s, "stageStatus").text, "You are speaking")
            s.direct = false
            compare(findChild(s, "stageStatus").text, "Translating you")
        }

        function test_linkGoneForEveryStatus_data() {
            let rows = []
            const statuses = [["ended", "The conversation has ended"], ["expired", "The link has expired"],
                              ["full", "Two people are already talking"], ["cancelled", "The call was cancelled"],
                              ["scheduled", "The call hasn't started yet"], ["not_found", "There is no such link"]]
            for (const lang of ["en", "ar"])
                for (const [status, title] of statuses)
                    rows.push({ tag: status + "-" + lang, status: status, title: title, lang: lang })
            return rows
        }
        function test_linkGoneForEveryStatus(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.lang === "ar"
            const view = createTemporaryObject(linkGone, holder, { status: data.status })
            if (data.lang === "en")
                compare(findChild(view, "goneTitle").text, data.title)
            snap(view, "call-link-gone-" + data.status + "-" + data.lang)
        }

        function test_returnPressesCloseOnce() {
            const view = createTemporaryObject(linkGone, holder, { status: "Ended" })
            compare(findChild(view, "goneTitle").text, "There is no such link")
            let closes = 0
            view.close.connect(() => closes += 1)
            view.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(closes, 1)
            mouseClick(findChild(view, "goneClose"))
            compare(closes, 2)
        }
    }
}
