import QtQuick
import QtTest
import "../support/qml"
import Kirun
import Kirun.Call
import Kirun.Design
import CallViewTest

// The call window driven through the real call model over a scripted room:
// joining and ending go to the stand-in service over HTTP.
Item {
    id: stage
    width: 420
    height: 760

    property int closes: 0
    property bool rightToLeft: false

    Item {
        id: holder
        anchors.fill: parent
        LayoutMirroring.enabled: stage.rightToLeft
        LayoutMirroring.childrenInherit: true
        CloseWindow.handler: function () {
            stage.closes += 1
        }
    }

    Component {
        id: callView
        CallView {
            anchors.fill: parent
            roomID: "R1"
            maker: CallTest.maker
            reduceMotion: true
        }
    }

    SceneCase {
        name: "CallView"
        when: windowShown

        function init() {
            stage.closes = 0
            stage.rightToLeft = false
            CallTest.useLanguage("en")
            CallTest.reset(true, true, "member")
        }

        function open(properties) {
            return createTemporaryObject(callView, holder, properties || {})
        }

        function phaseIs(view, phase) {
            tryVerify(() => view.model !== null && view.model.phase === phase, 3000)
        }

        function noteText(view) {
            return findChild(view, "noteText").text
        }

        // The whole road of a translated member call, in English and Arabic.
        function test_translatedCallFromSpinnerToClose_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_translatedCallFromSpinnerToClose(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            const suffix = "-" + data.tag
            CallTest.holdParts()
            const view = open()
            verify(shown(view, "callSpinner"))
            snap(view, "call-spinner" + suffix)

            CallTest.holdConnect()
            CallTest.releaseParts()
            phaseIs(view, CallModel.Connecting)
            tryVerify(() => CallTest.roomCalls("connect") === 1)
            if (data.lang === "en")
                compare(noteText(view), "Connecting\u2026")
            snap(view, "call-connecting" + suffix)

            CallTest.releaseRoom()
            phaseIs(view, CallModel.Waiting)
            if (data.lang === "en") {
                compare(noteText(view), "You are in the call")
                compare(findChild(view, "stageSubtitle").text, "The call starts by itself")
                compare(findChild(view, "stageName").text, "Waiting for the other person")
            }
            verify(!shown(view, "keepNote"))
            snap(view, "call-waiting" + suffix)

            CallTest.partnerJoins("Lea Roux", "fr", true)
            phaseIs(view, CallModel.Live)
            if (data.lang === "en") {
                compare(noteText(view), "Turning translation on")
                compare(findChild(view, "stageSubtitle").text, "Français · 00:00")
                compare(findChild(view, "hearLine").text, "You hear only the translation")
                compare(findChild(view, "keepNoteText").text, "Both of you allowed keeping the text of this call")
            }
            compare(findChild(view, "noteDot").color, CallTheme.neutral)
            compare(findChild(view, "initials").text, "LR")
            snap(view, "call-live-before-translator" + suffix)

            CallTest.translator(true)
            tryCompare(findChild(view, "noteDot"), "color", CallTheme.green)
            if (data.lang === "en")
                compare(noteText(view), "Translation is on")
            CallTest.advance(75)
            view.controller.tick()
            if (data.lang === "en")
                compare(findChild(view, "stageSubtitle").text, "Français · 01:15")
            CallTest.say("p", "me-1", "original", "Bonjour, tu m'entends ?")
            CallTest.say("p", "me-1", "translation", "Hallo, hörst du mich?")
            CallTest.levels(0, 0.4, 0)
            tryCompare(view.controller, "turn", "tr")
            compare(findChild(view, "stageCaption").text.indexOf("Hallo, hörst du mich?") >= 0, true)
            snap(view, "call-live-translated" + suffix)

            CallTest.reconnecting()
            phaseIs(view, CallModel.Reconnecting)
            if (data.lang === "en")
                compare(noteText(view), "Reconnecting\u2026")
            snap(view, "call-reconnecting" + suffix)
            CallTest.reconnected()
            phaseIs(view, CallModel.Live)

            mouseClick(findChild(findChild(view, "endButton"), "face"))
            phaseIs(view, CallModel.Ended)
            compare(CallTest.requests("POST", "/rooms/R1/end"), 0) // not the host
            tryVerify(() => shown(view, "summaryDone"))
            compare(findChild(view, "summaryDuration").text, "01:15")
            verify(shown(view, "downloadText"))
            snap(view, "call-summary" + suffix)

            mouseClick(findChild(view, "summaryDone"))
            phaseIs(view, CallModel.Closed)
            tryCompare(stage, "closes", 1)
            wait(50)
            compare(stage.closes, 1)
            compare(CallTest.roomCalls("leave"), 1)
        }

        function test_sameLanguageLiveCall_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_sameLanguageLiveCall(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Max", "de", false)
            phaseIs(view, CallModel.Live)
            tryCompare(findChild(view, "noteDot"), "color", CallTheme.green)
            if (data.lang === "en") {
                compare(noteText(view), "Same language, no translation")
                compare(findChild(view, "hearLine").text, "You hear each other directly")
                compare(findChild(view, "keepNoteText").text, "The text is not kept: the other person did not allow it")
            }
            const stageItem = findChild(view, "avatar").parent
            verify(stageItem.direct)
            CallTest.levels(0.5, 0, 0)
            tryCompare(view.controller, "turn", "me")
            if (data.lang === "en")
                compare(findChild(view, "stageStatus").text, "You are speaking")
            snap(view, "call-same-language" + "-" + data.tag)
        }

        // The microphone button of the live call switches the room's
        // microphone and shows which way it is now.
        function test_theMicrophoneButtonSwitchesTheMicrophone() {
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Max", "de", false)
            phaseIs(view, CallModel.Live)
            const mic = findChild(view, "micButton")
            compare(findChild(mic, "symbol").name, "mic.fill")
            compare(findChild(mic, "face").Accessible.name, "Turn microphone off")
            const offs = CallTest.roomCalls("setMicrophone(false)")
            const ons = CallTest.roomCalls("setMicrophone(true)")

            mouseClick(findChild(mic, "face"))
            tryCompare(findChild(mic, "symbol"), "name", "mic.slash.fill")
            compare(findChild(mic, "face").Accessible.name, "Turn microphone on")
            compare(CallTest.roomCalls("setMicrophone(false)"), offs + 1)

            mouseClick(findChild(mic, "face"))
            tryCompare(findChild(mic, "symbol"), "name", "mic.fill")
            compare(findChild(mic, "face").Accessible.name, "Turn microphone off")
            compare(CallTest.roomCalls("setMicrophone(true)"), ons + 1)
        }

        function test_refusedMicrophoneAsksAgainWhenBackInFront_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_refusedMicrophoneAsksAgainWhenBackInFront(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            CallTest.setMicGranted(false)
            const view = open()
            phaseIs(view, CallModel.Failed)
            tryCompare(findChild(view, "noteDot"), "color", CallTheme.red)
            if (data.lang === "en")
                compare(noteText(view), "Microphone access is off")
            verify(shown(view, "micPrompt"))
            compare(CallTest.requests("POST", "/rooms/R1/join"), 0)
            snap(view, "call-microphone-prompt-" + data.tag)

            CallTest.setMicGranted(true)
            view.applicationStateChanged(Qt.ApplicationInactive)
            compare(CallTest.micRequests(), 1)
            view.applicationStateChanged(Qt.ApplicationActive)
            phaseIs(view, CallModel.Waiting)
            compare(CallTest.micRequests(), 2)
            verify(!shown(view, "micPrompt"))
        }

        // A call that did not start waits for nobody: the stage says why in
        // plain words, a broken install apart from a server out of reach.
        function test_otherFailuresSayTheyCouldNotConnect_data() {
            return [
                { tag: "service", lang: "en", join: 500, room: "", why: "The operation could not be completed." },
                { tag: "server", lang: "en", join: 0, room: "Could not connect to the call's media server.", why: "Could not connect to the call's media server." },
                { tag: "install", lang: "en", join: 0, room: "The media room library is missing. Run scripts/setup to install it.", why: "The media room library is missing. Run scripts/setup to install it." },
                { tag: "install-ar", lang: "ar", join: 0, room: "The media room library is missing. Run scripts/setup to install it.", why: "" }
            ]
        }
        function test_otherFailuresSayTheyCouldNotConnect(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.lang === "ar"
            if (data.join)
                CallTest.answerJoinError(data.join, "boom")
            else
                CallTest.failConnect(data.room)
            const view = open()
            phaseIs(view, CallModel.Failed)
            if (data.lang === "en") {
                compare(noteText(view), "Could not connect. Try again.")
                compare(findChild(view, "stageStatus").text, data.why)
            }
            verify(!shown(view, "stageName"))
            verify(!shown(view, "stageSubtitle"))
            verify(shown(view, "stageStatus"))
            verify(!shown(view, "micPrompt"))
            snap(view, "call-failed-" + data.tag)
            // The end control leaves, and the window closes.
            mouseClick(findChild(findChild(view, "endButton"), "face"))
            tryCompare(stage, "closes", 1)
        }

        function test_goneRoomShowsWhyAndCloses() {
            CallTest.answerJoinError(410, "ended")
            const view = open()
            phaseIs(view, CallModel.Gone)
            tryVerify(() => shown(view, "goneTitle"))
            compare(findChild(view, "goneTitle").text, "The conversation has ended")
            mouseClick(findChild(view, "goneClose"))
            phaseIs(view, CallModel.Closed)
            tryCompare(stage, "closes", 1)
        }

        function test_refusedPasswordHandsBackOnce() {
            CallTest.answerJoinError(403, "wrong password")
            let refused = 0
            const view = open({ guest: { name: "Lea", lang: "fr", password: "pw", keep: false } })
            view.wrongPassword.connect(() => refused += 1)
            phaseIs(view, CallModel.WrongPassword)
            tryVerify(() => refused === 1)
            wait(50)
            compare(refused, 1)
            compare(stage.closes, 0)
        }

        function test_startingTwiceMakesOneCall() {
            const view = open()
            phaseIs(view, CallModel.Waiting)
            const first = view.model
            view.controller.start()
            view.controller.start()
            wait(20)
            compare(CallTest.partsMade, 1)
            verify(view.model === first)
            compare(CallTest.roomCalls("connect"), 1)
        }

        function test_endingFollowsTheRole_data() {
            return [{ tag: "host", role: "host", ends: 1, linkEnded: 1, caption: "End" },
                    { tag: "participant", role: "member", ends: 0, linkEnded: 0, caption: "Leave" }]
        }
        function test_endingFollowsTheRole(data) {
            CallTest.reset(true, true, data.role)
            let ended = 0
            const view = open()
            view.linkEnded.connect(() => ended += 1)
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            phaseIs(view, CallModel.Live)
            compare(findChild(findChild(view, "endButton"), "caption").text, data.caption)
            mouseClick(findChild(findChild(view, "endButton"), "face"))
            phaseIs(view, CallModel.Ended)
            tryVerify(() => ended === data.linkEnded)
            wait(50)
            compare(ended, data.linkEnded)
            compare(CallTest.requests("POST", "/rooms/R1/end"), data.ends)
            compare(CallTest.roomCalls("leave"), 1)
        }

        function test_aClosedWindowStillLeavesTheCall() {
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            phaseIs(view, CallModel.Live)
            const saved = CallTest.savedCalls()
            CallTest.holdNextLeave()
            view.destroy()
            tryVerify(() => CallTest.heldOperations() === 1)
            compare(CallTest.savedCalls(), saved)
            // The leave goes on after the window has gone: the call ends and is saved.
            CallTest.releaseRoom()
            tryVerify(() => CallTest.savedCalls() === saved + 1)
            wait(50)
            compare(CallTest.roomCalls("leave"), 1)
            compare(stage.closes, 0)
        }

        function test_keepNoteOnlyForAMemberWhoKeepsTexts_data() {
            return [{ tag: "member, partner agrees", signedIn: true, keep: true, guest: false, partnerKeeps: true, shown: true },
                    { tag: "member, partner refuses", signedIn: true, keep: true, guest: false, partnerKeeps: false, shown: true },
                    { tag: "member keeps nothing", signedIn: true, keep: false, guest: false, partnerKeeps: true, shown: false },
                    { tag: "guest", signedIn: true, keep: true, guest: true, partnerKeeps: true, shown: false }]
        }
        function test_keepNoteOnlyForAMemberWhoKeepsTexts(data) {
            CallTest.reset(data.signedIn, data.keep, "member")
            const view = open(data.guest ? { guest: { name: "Ann", lang: "de", keep: true } } : {})
            phaseIs(view, CallModel.Waiting)
            verify(!shown(view, "keepNote"))
            CallTest.partnerJoins("Lea", "fr", data.partnerKeeps)
            phaseIs(view, CallModel.Live)
            compare(shown(view, "keepNote"), data.shown)
        }

        function test_theSheetFollowsTranslatedTextOnly_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_theSheetFollowsTranslatedTextOnly(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            CallTest.translator(true)
            phaseIs(view, CallModel.Live)
            mouseClick(findChild(findChild(view, "textButton"), "face"))
            tryVerify(() => shown(view, "sheetPanel"))
            verify(findChild(findChild(view, "textButton"), "face").color === Theme.navy)
            verify(shown(view, "sheetEmpty"))
            if (data.lang === "en")
                compare(findChild(view, "sheetEmpty").text, "The text of the translation will appear here.")
            wait(250)
            snap(view, "call-sheet-empty-" + data.tag)
            const sheet = findChild(view, "sheetPanel").parent
            compare(sheet.follows, 0)

            for (let i = 0; i < 8; ++i) {
                CallTest.advance(3)
                CallTest.say("p", "me-1", "original", "Phrase numéro " + i + ", assez longue pour deux lignes.")
                CallTest.say("p", "me-1", "translation", "Satz Nummer " + i + ", lang genug für zwei Zeilen.")
                CallTest.advance(3)
                CallTest.say("me-1", "p", "original", "Antwort " + i)
                CallTest.say("me-1", "p", "translation", "Réponse " + i)
            }
            const follows = sheet.follows
            verify(follows > 0)
            const list = findChild(view, "sheetList")
            tryVerify(() => list.atYEnd)
            compare(list.count, 16)
            wait(250)
            snap(view, "call-sheet-full-" + data.tag)

            // Only the original of the last turn grows: the list stays.
            CallTest.say("me-1", "p", "original", " und mehr")
            wait(50)
            compare(sheet.follows, follows)
            // Its translation grows: the list follows.
            CallTest.say("me-1", "p", "translation", " et plus")
            tryCompare(sheet, "follows", follows + 1)

            mouseClick(findChild(view, "sheetClose"))
            tryVerify(() => !shown(view, "sheetPanel"))

            // Escape closes it too.
            mouseClick(findChild(findChild(view, "textButton"), "face"))
            tryVerify(() => shown(view, "sheetPanel"))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !shown(view, "sheetPanel"))
        }

        // Nothing is written until the user picks a file; the file then holds
        // exactly the plain transcript; a failed write is shown, leaving nothing.
        function test_theTextIsWrittenOnlyWhereTheUserSaves() {
            const view = open()
            phaseIs(view, CallModel.Waiting)
            const tempBefore = CallTest.transcriptFiles(CallTest.tempFolder())
            CallTest.partnerJoins("Lea", "fr", true)
            CallTest.translator(true)
            CallTest.say("me-1", "p", "original", "Hello")
            CallTest.say("me-1", "p", "translation", "Bonjour")
            CallTest.advance(3)
            CallTest.say("p", "me-1", "original", "Ça va ?")
            CallTest.say("p", "me-1", "translation", "How are you?")
            mouseClick(findChild(findChild(view, "endButton"), "face"))
            phaseIs(view, CallModel.Ended)
            tryVerify(() => shown(view, "downloadText"))
            const summary = view.controller.summary
            for (let i = 0; i < 20; ++i) {
                view.width = 420 + (i % 2)
                drawn(view)
            }
            view.width = 420
            compare(CallTest.transcriptFiles(CallTest.tempFolder()), tempBefore)
            const proposed = summary.proposedFile().toString()
            verify(proposed.endsWith("/kirun-Lea-2026-12-16.txt"))
            compare(CallTest.transcriptFiles(proposed.substring(7, proposed.lastIndexOf("/"))).indexOf("kirun-Lea-2026-12-16.txt"), -1)

            const folder = CallTest.newFolder()
            const path = folder + "/kirun-Lea-2026-12-16.txt"
            verify(summary.saveTo(path))
            const text = CallTest.fileText(path)
            const lines = text.split("\n")
            compare(lines[0].indexOf("KIRUN · Lea · "), 0)
            compare(lines.slice(1).join("\n"), "\nYou: Hello\n    Lea hears: Bonjour\nLea: How are you?\n    Ça va ?\n")
            verify(CallTest.fileHolds(path, text))
            compare(findChild(view, "saveError").visible, false)

            const inTheWay = CallTest.newFolder()
            verify(!summary.saveTo(inTheWay))
            tryVerify(() => shown(view, "saveError"))
            compare(findChild(view, "saveError").text, "The text could not be saved.")
            compare(CallTest.entries(inTheWay), [])
            snap(view, "call-summary-save-error-en")
        }

        // The download's dialog says Save, and a file already there (the
        // same partner on the same day) is replaced only when the user says so.
        function test_theSaveDialogAsksBeforeReplacing() {
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            CallTest.translator(true)
            CallTest.say("me-1", "p", "original", "Hello")
            CallTest.say("me-1", "p", "translation", "Bonjour")
            mouseClick(findChild(findChild(view, "endButton"), "face"))
            phaseIs(view, CallModel.Ended)
            tryVerify(() => shown(view, "downloadText"))
            const summary = view.controller.summary
            const proposed = summary.proposedFile().toString().substring(7)
            verify(CallTest.writeFile(proposed, "precious notes"))

            const dialog = findChild(view, "saveDialog")
            compare(dialog.acceptLabel, "Save")
            mouseClick(findChild(view, "downloadText"))
            tryCompare(dialog, "visible", true)
            dialog.accept()
            const box = findChild(view, "replaceBox")
            tryCompare(box, "opened", true)
            compare(findChild(box.contentItem, "replaceQuestion").text, "“kirun-Lea-2026-12-16.txt” already exists. Replace it?")
            mouseClick(findChild(box.contentItem, "replaceCancel"))
            tryCompare(box, "visible", false)
            verify(CallTest.fileHolds(proposed, "precious notes"))
            verify(!shown(view, "savedNote"))

            mouseClick(findChild(view, "downloadText"))
            tryCompare(dialog, "visible", true)
            dialog.accept()
            tryCompare(box, "opened", true)
            mouseClick(findChild(box.contentItem, "replaceConfirm"))
            tryVerify(() => CallTest.fileText(proposed).indexOf("You: Hello") >= 0)
            tryVerify(() => shown(view, "savedNote"))
            compare(findChild(view, "savedNote").text, "Saved to " + proposed)
            snap(view, "call-summary-saved-en")
            verify(CallTest.removeFile(proposed))
        }

        function test_summaryWithoutTurns_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_summaryWithoutTurns(data) {
            CallTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            const view = open()
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            phaseIs(view, CallModel.Live)
            CallTest.callEnded()
            phaseIs(view, CallModel.Ended)
            tryVerify(() => shown(view, "nothingSaid"))
            verify(!shown(view, "downloadText"))
            snap(view, "call-summary-no-turns-" + data.tag)
        }

        function test_guestAfterCallCloses() {
            const view = open({ guest: { name: "Ann", lang: "de", keep: false }, hostName: "Lea" })
            phaseIs(view, CallModel.Waiting)
            CallTest.partnerJoins("Lea", "fr", true)
            CallTest.callEnded()
            phaseIs(view, CallModel.Ended)
            tryVerify(() => shown(view, "guestAfterCall"))
            compare(findChild(view, "afterCallName").text, "Lea")
            snap(view, "call-guest-ended-en")
            mouseClick(findChild(view, "afterCallClose"))
            tryCompare(stage, "closes", 1)
        }
    }
}
