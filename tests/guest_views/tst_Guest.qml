import QtQuick
import QtTest
import "../support/qml"
import Kirun
import Kirun.Call
import Kirun.Design
import Kirun.Guest
import GuestViewTest

// The guest and link-room screens over real models: the room is read from
// the stand-in service, the call joins it there and runs over a scripted
// room; the reload sleeps on a clock the test moves.
Item {
    id: stage
    width: 420
    height: 820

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
        id: guestFlow
        GuestFlowView {
            anchors.fill: parent
            maker: GuestTest.maker
            seams: GuestTest.seams
        }
    }
    Component {
        id: linkRoom
        LinkRoomView {
            anchors.fill: parent
            maker: GuestTest.maker
            seams: GuestTest.seams
        }
    }
    Component {
        id: afterCall
        GuestAfterCallView {
            anchors.fill: parent
            maker: GuestTest.maker
            seams: GuestTest.seams
        }
    }

    SceneCase {
        name: "Guest"
        when: windowShown

        function init() {
            stage.closes = 0
            stage.rightToLeft = false
            GuestTest.useLanguage("en")
            GuestTest.reset(false)
        }

        function click(view, name) {
            drawn(view)
            mouseClick(findChild(view, name))
        }
        function type(field, text) {
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }
        function openRoom(component, room) {
            return createTemporaryObject(component, holder, { coverItem: room })
        }
        // As the window's stage puts a cover's screen up: in a holder with
        // the focus, made with the focus.
        function coverRoom(component, room) {
            holder.forceActiveFocus()
            return createTemporaryObject(component, holder, { coverItem: room, focus: true })
        }

        // A guest through a room with a password: the form, a refused
        // password, the form again with every entry, a fresh call, and
        // nothing keeps the password once the join is answered.
        function test_guestRoadThroughAWrongPassword() {
            GuestTest.answer("GET", "/rooms/guestpwd23", 200,
                '{"status":"open","host_name":"Kenji Sato","host_lang":"ja","needs_password":true}')
            GuestTest.answerError("POST", "/rooms/guestpwd23/join", 403, "wrong_password")
            const view = openRoom(guestFlow, "guestpwd23")
            tryVerify(() => shown(view, "joinButton"))
            drawn(view)
            const flow = view.guestFlow
            const button = findChild(view, "joinButton")
            compare(button.text, "Enter your name")
            verify(!button.enabled)
            type(findChild(view, "joinName"), "Ana")
            click(view, "language_de")
            compare(button.text, "Enter the room password")
            type(findChild(view, "joinPassword"), "tulpe")
            compare(button.text, "Join the conversation")
            mouseClick(button)

            tryVerify(() => GuestTest.requests("POST", "/rooms/guestpwd23/join") === 1)
            tryVerify(() => shown(view, "joinWrongPassword"))
            verify(flow.wrongPassword)
            compare(findChild(view, "joinName").text, "Ana")
            compare(findChild(view, "joinPassword").text, "tulpe")
            compare(flow.model.lang, "de")
            snap(view, "guest-join-wrong-password-en")

            type(findChild(view, "joinPassword"), "x")
            verify(!flow.wrongPassword)
            verify(!shown(view, "joinWrongPassword"))
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            type(findChild(view, "joinPassword"), "ip")
            compare(flow.model.password, "tulip")

            GuestTest.answer("POST", "/rooms/guestpwd23/join", 200,
                '{"url":"wss://media.test","token":"t","identity":"guest-1","role":"guest"}')
            click(view, "joinButton")
            tryVerify(() => GuestTest.requests("POST", "/rooms/guestpwd23/join") === 2)
            compare(GuestTest.lastBody("POST", "/rooms/guestpwd23/join").password, "tulip")
            const call = findChild(view, "guestCall")
            tryVerify(() => call.item !== null && call.item.model !== null
                && call.item.model.phase === CallModel.Waiting, 3000)
            compare(flow.model.password, "")
            verify(flow.profile.password === undefined)
            verify(call.item.guest.password === undefined)
            verify(call.item.controller.guest.password === undefined)
            verify(!GuestTest.anywhere("tulip"))
            verify(!GuestTest.anywhere("tulpe"))
            compare(flow.attempt, 2)
        }

        function test_guestPhaseScreens_data() {
            return [
                { tag: "loading", status: 0, body: "", screen: "guestLoading" },
                { tag: "offline", status: 503, body: "busy", screen: "guestOffline" },
                { tag: "gone", status: 404, body: "not_found", screen: "goneTitle" },
                { tag: "waiting", status: 200, body: "planned", screen: "waitingTitle" },
                { tag: "form", status: 200, body: '{"status":"open","host_lang":"fr"}', screen: "joinButton" },
            ]
        }
        function test_guestPhaseScreens(data) {
            if (data.status === 0)
                GuestTest.answer("GET", "/rooms/guestnaw23", 200, '{"status":"open"}')
            else if (data.status !== 200)
                GuestTest.answerError("GET", "/rooms/guestnaw23", data.status, data.body)
            else
                GuestTest.answer("GET", "/rooms/guestnaw23", 200, data.body === "planned" ? GuestTest.planned(3600) : data.body)
            GuestTest.answer("POST", "/rooms/guestnaw23/visit", 200, '{"status":"scheduled"}')
            const view = openRoom(guestFlow, "guestnaw23")
            if (data.status === 0) {
                verify(shown(view, "guestLoading") || shown(view, "joinButton"))
                return
            }
            tryVerify(() => shown(view, data.screen))
            if (data.tag === "offline") {
                snap(view, "guest-no-connection-en")
                GuestTest.answer("GET", "/rooms/guestnaw23", 200, '{"status":"open"}')
                click(view, "guestTryAgain")
                tryVerify(() => shown(view, "joinButton"))
            }
            if (data.tag === "gone")
                snap(view, "guest-link-gone-en")
        }

        function test_joinFormPictures_data() {
            return [
                { tag: "empty-en", lang: "en", rtl: false, same: false, fill: false },
                { tag: "voices-en", lang: "en", rtl: false, same: false, fill: true },
                { tag: "same-language-en", lang: "en", rtl: false, same: true, fill: true },
                { tag: "empty-ar", lang: "ar", rtl: true, same: false, fill: false },
                { tag: "voices-ar", lang: "ar", rtl: true, same: false, fill: true },
                { tag: "same-language-ar", lang: "ar", rtl: true, same: true, fill: true },
            ]
        }
        function test_joinFormPictures(data) {
            GuestTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            GuestTest.answer("GET", "/rooms/guestnaw23", 200,
                '{"status":"open","host_name":"Lea Martin","host_lang":"fr"}')
            const view = openRoom(guestFlow, "guestnaw23")
            tryVerify(() => shown(view, "joinButton"))
            const model = view.guestFlow.model
            if (data.fill) {
                model.name = "Ana"
                model.lang = data.same ? "fr" : "de"
            }
            compare(shown(view, "joinSameLanguage"), data.same)
            compare(shown(view, "joinVoices"), data.fill && !data.same)
            snap(view, "guest-join-" + data.tag)
        }

        // The link room's content for a signed-in user, by where the link
        // came from and what the room says.
        function test_linkRoomContent_data() {
            return [
                { tag: "in-app open", outside: false, room: '{"status":"open"}', screen: "call", joins: 1 },
                { tag: "outside open", outside: true, room: '{"status":"open"}', screen: "waitingJoin", joins: 0 },
                { tag: "outside failure", outside: true, room: "", screen: "waitingJoin", joins: 0 },
                { tag: "in-app failure", outside: false, room: "", screen: "call", joins: 1 },
                { tag: "ended", outside: true, room: '{"status":"ended"}', screen: "gone", joins: 0 },
                { tag: "planned", outside: false, room: "planned", screen: "waiting", joins: 0 },
            ]
        }
        function test_linkRoomContent(data) {
            GuestTest.reset(true)
            GuestTest.openLink("guestnaw23", data.outside)
            if (data.room === "")
                GuestTest.answerError("GET", "/rooms/guestnaw23", 503, "down")
            else
                GuestTest.answer("GET", "/rooms/guestnaw23", 200, data.room === "planned" ? GuestTest.planned(3600) : data.room)
            GuestTest.answer("POST", "/rooms/guestnaw23/visit", 200, '{"status":"scheduled"}')
            GuestTest.answer("POST", "/rooms/guestnaw23/join", 200,
                '{"url":"wss://media.test","token":"t","identity":"me-1","role":"member"}')
            const view = openRoom(linkRoom, "guestnaw23")
            const screens = {
                call: LinkRoom.Call, waitingJoin: LinkRoom.WaitingToJoin, gone: LinkRoom.Gone, waiting: LinkRoom.Waiting
            }
            tryCompare(view, "screen", screens[data.screen])
            // An expected join is waited for (a loaded machine may be slow to
            // send it, and a late one would count in the next row); a join
            // that must not come gets a moment to show up.
            if (data.joins > 0)
                tryVerify(() => GuestTest.requests("POST", "/rooms/guestnaw23/join") >= data.joins)
            else
                wait(50)
            compare(GuestTest.requests("POST", "/rooms/guestnaw23/join"), data.joins)
            compare(shown(view, "waitingJoin"), data.screen === "waitingJoin")
            if (data.screen === "waitingJoin") {
                click(view, "waitingJoin")
                tryCompare(view, "screen", LinkRoom.Call)
                tryVerify(() => GuestTest.requests("POST", "/rooms/guestnaw23/join") === 1)
            }
        }

        // Waited for, the room opens: the waiting room stays with "Join the
        // conversation"; after the press a gone room keeps the call.
        function test_linkRoomWaitsForThePressAndKeepsTheCall() {
            GuestTest.reset(true)
            GuestTest.openLink("guestnaw23", false)
            GuestTest.answer("GET", "/rooms/guestnaw23", 200, GuestTest.planned(600))
            GuestTest.answer("POST", "/rooms/guestnaw23/visit", 200, '{"status":"scheduled","you_invitee":true}')
            GuestTest.answer("POST", "/rooms/guestnaw23/join", 200,
                '{"url":"wss://media.test","token":"t","identity":"me-1","role":"member"}')
            const view = openRoom(linkRoom, "guestnaw23")
            tryCompare(view, "screen", LinkRoom.Waiting)
            tryCompare(GuestTest, "callsChanged", 2) // the model's making, then the invitation
            verify(shown(view, "waitingPlanner"))
            GuestTest.answer("GET", "/rooms/guestnaw23", 200, '{"status":"open"}')
            GuestTest.advance(10 * 1000) // opening now but still planned: asked again 10 s later
            tryCompare(view, "screen", LinkRoom.WaitingToJoin)
            compare(findChild(view, "waitingTitle").text, "Lea Martin invites you to talk")
            compare(GuestTest.requests("POST", "/rooms/guestnaw23/join"), 0)
            click(view, "waitingJoin")
            tryCompare(view, "screen", LinkRoom.Call)
            GuestTest.answer("GET", "/rooms/guestnaw23", 200, '{"status":"ended"}')
            view.linkRoom.model.loadNow()
            tryCompare(view.linkRoom.model, "phase", GuestJoinModel.Gone)
            compare(view.screen, LinkRoom.Call)
            compare(GuestTest.callsChanged, 2)
        }

        // Return presses "Close" on the gone link wherever it shows: the link
        // room's own screen, the guest's, and the call's when its join is
        // refused.
        function test_returnClosesTheGoneLink_data() {
            return [
                { tag: "link room", guest: false, room: '{"status":"ended"}', join: false },
                { tag: "link room call", guest: false, room: '{"status":"open"}', join: true },
                { tag: "guest", guest: true, room: "", join: false },
                { tag: "guest call", guest: true, room: '{"status":"open","host_lang":"fr"}', join: true },
            ]
        }
        function test_returnClosesTheGoneLink(data) {
            GuestTest.reset(!data.guest)
            if (!data.guest)
                GuestTest.openLink("guestnaw23", false)
            if (data.room === "")
                GuestTest.answerError("GET", "/rooms/guestnaw23", 404, "not_found")
            else
                GuestTest.answer("GET", "/rooms/guestnaw23", 200, data.room)
            GuestTest.answerError("POST", "/rooms/guestnaw23/join", 404, "not_found")
            const view = coverRoom(data.guest ? guestFlow : linkRoom, "guestnaw23")
            if (data.guest && data.join) {
                tryVerify(() => shown(view, "joinButton"))
                type(findChild(view, "joinName"), "Ana")
                click(view, "language_de")
                click(view, "joinButton")
            }
            tryVerify(() => shown(view, "goneTitle"), 5000)
            drawn(view)
            keyClick(Qt.Key_Return)
            tryCompare(stage, "closes", 1)
            wait(50)
            compare(stage.closes, 1)
        }

        function test_waitingRoomByRole_data() {
            return [
                { tag: "guest-en", signedIn: false, visit: '{"status":"scheduled"}', role: "guest", lang: "en" },
                { tag: "guest-ar", signedIn: false, visit: '{"status":"scheduled"}', role: "guest", lang: "ar" },
                { tag: "invitee-en", signedIn: true, visit: '{"status":"scheduled","you_invitee":true}', role: "invitee", lang: "en" },
                { tag: "host-en", signedIn: true, visit: '{"status":"scheduled","you_host":true}', role: "host", lang: "en" },
                { tag: "host-ar", signedIn: true, visit: '{"status":"scheduled","you_host":true}', role: "host", lang: "ar" },
                { tag: "visitor-en", signedIn: true, visit: '{"status":"scheduled"}', role: "visitor", lang: "en" },
            ]
        }
        function test_waitingRoomByRole(data) {
            GuestTest.reset(data.signedIn)
            GuestTest.useLanguage(data.lang)
            stage.rightToLeft = data.lang === "ar"
            GuestTest.answer("GET", "/rooms/guestsvn23", 200, GuestTest.planned(2 * 3600))
            GuestTest.answer("POST", "/rooms/guestsvn23/visit", 200, data.visit)
            const view = openRoom(data.signedIn ? linkRoom : guestFlow, "guestsvn23")
            tryVerify(() => shown(view, "waitingTitle"))
            tryVerify(() => (data.role === "host") === !shown(view, "waitingSubtitle"))
            const host = data.role === "host"
            compare(shown(view, "waitingReply"), !host)
            compare(shown(view, "waitingLanguageCard"), !host)
            compare(shown(view, "waitingPlanner"), data.role === "invitee")
            compare(shown(view, "waitingSignUp"), data.role === "guest")
            compare(shown(view, "waitingFixedLanguage"), data.role === "invitee" || data.role === "visitor")
            verify(shown(view, "waitingCalendar"))
            // Arabic counts two hours in the dual.
            if (data.lang === "ar")
                verify(findChild(view, "waitingCountdown").text.startsWith("بعد ساعتين."))
            if (data.lang === "en") {
                compare(findChild(view, "waitingCountdown").text, "In 2 hours. Entry opens 10 minutes before the start.")
                compare(findChild(view, "waitingTitle").text, host ? "Your call" : "Lea Martin invites you to talk")
            }
            snap(view, "guest-waiting-" + data.tag)
        }

        // The countdown goes on when two ticks land at the same offset into
        // their minute, as the system's coarse timers often make them.
        function test_countdownKeepsTickingOnTheSameOffset() {
            GuestTest.moveNow(280)
            GuestTest.answer("GET", "/rooms/guestsvn23", 200, GuestTest.planned(2 * 3600))
            GuestTest.answer("POST", "/rooms/guestsvn23/visit", 200, '{"status":"scheduled"}')
            const view = openRoom(guestFlow, "guestsvn23")
            tryVerify(() => shown(view, "waitingTitle"))
            const waiting = findChild(view, "guestPhaseScreen").item
            const timer = findChild(waiting, "waitingMinuteTimer")
            verify(timer.running)
            compare(timer.interval, 59720)
            for (let minute = 1; minute <= 2; ++minute) {
                // As a one-shot timer fires: it stops, then reports.
                GuestTest.moveNow(60000)
                timer.stop()
                timer.triggered()
                compare(timer.interval, 59720)
                verify(timer.running)
            }
            compare(waiting.now.getTime(), GuestTest.testNow().getTime())
        }

        // Back in front, the room is read again, only while it is waiting.
        function test_reloadOnActivationOnlyWhileWaiting() {
            GuestTest.answer("GET", "/rooms/guestsvn23", 200, GuestTest.planned(3600))
            GuestTest.answer("POST", "/rooms/guestsvn23/visit", 200, '{"status":"scheduled"}')
            const view = openRoom(guestFlow, "guestsvn23")
            tryVerify(() => shown(view, "waitingTitle"))
            const waiting = findChild(view, "guestPhaseScreen").item
            waiting.applicationStateChanged(Qt.ApplicationActive)
            tryVerify(() => GuestTest.requests("GET", "/rooms/guestsvn23") === 2)
            waiting.applicationStateChanged(Qt.ApplicationInactive)
            wait(50)
            compare(GuestTest.requests("GET", "/rooms/guestsvn23"), 2)
            compare(GuestText.calendarUrl("guestsvn23", "fr").toString().endsWith("/rooms/guestsvn23/calendar.ics?lang=fr"), true)
            // Leaving the waiting room stops the room's own reload.
            verify(GuestTest.pendingWaits() > 0)
            view.destroy()
            tryVerify(() => GuestTest.pendingWaits() === 0)
        }

        function test_waitingLanguageChoiceIsRememberedAndVisited() {
            GuestTest.answer("GET", "/rooms/guestsvn23", 200, GuestTest.planned(3600))
            GuestTest.answer("POST", "/rooms/guestsvn23/visit", 200, '{"status":"scheduled"}')
            const view = openRoom(guestFlow, "guestsvn23")
            tryVerify(() => shown(view, "waitingLanguagePicker"))
            const picker = findChild(view, "waitingLanguagePicker")
            drawn(view)
            // The menu lists every language by its own name, and a click on
            // one chooses it.
            mouseClick(picker)
            tryVerify(() => picker.popup.opened)
            const rows = picker.popup.contentItem
            const languages = Design.languages()
            tryCompare(rows, "count", languages.length)
            let italian = -1
            for (let i = 0; i < languages.length; ++i) {
                rows.positionViewAtIndex(i, ListView.Contain)
                const row = rows.itemAtIndex(i)
                verify(row !== null, "row " + i)
                compare(row.text, languages[i].native)
                if (languages[i].code === "it")
                    italian = i
            }
            rows.positionViewAtIndex(italian, ListView.Contain)
            drawn(rows)
            mouseClick(rows.itemAtIndex(italian))
            tryVerify(() => !picker.popup.visible)
            tryVerify(() => GuestTest.requests("POST", "/rooms/guestsvn23/visit") === 2)
            compare(GuestTest.lastBody("POST", "/rooms/guestsvn23/visit").lang, "it")
            compare(GuestTest.settingsValue("waitLang.guestsvn23"), "it")
        }

        function test_afterCallSignUp_data() {
            return [
                { tag: "cancelled", provider: "cancel", error: "", signedIn: false },
                { tag: "failed", provider: "fail", error: "Google did not return a token.", signedIn: false },
                { tag: "signed up", provider: "proof", error: "", signedIn: true },
            ]
        }
        function test_afterCallSignUp(data) {
            GuestTest.provider = data.provider
            GuestTest.answer("POST", "/auth/linkedin", 200,
                '{"tokens":{"access_token":"a2","refresh_token":"r2","expires_in":3600},"user":{"id":"6a1f2a4e-58f5-4b43-9c21-9d1f1a7b0a01","name":"Ana","ui_lang":"en","onboarded":false},"created":true}')
            const view = createTemporaryObject(afterCall, holder, {
                summary: GuestTest.summary(3725, " Lea ", false),
                hostName: "Kenji", hostLang: "fr", myLang: "de", roomID: "guestnaw23"
            })
            verify(view)
            drawn(view)
            compare(findChild(view, "afterCallName").text, "Lea")
            const google = findChild(view, "signUpGoogle")
            mouseClick(google)
            const signUp = findChild(view, "afterCallSignUp").signUpState
            tryCompare(signUp, "nudge", true)
            verify(!signUp.busy)
            GuestTest.advance(700)
            tryCompare(signUp, "nudge", false)
            compare(GuestTest.requests("POST", "/auth/linkedin"), 0)
            mouseClick(findChild(view, "consentBox"))
            verify(view.model.accepted)
            mouseClick(google)
            tryCompare(signUp, "error", data.error)
            tryCompare(signUp, "busy", false)
            compare(GuestTest.requests("POST", "/auth/linkedin"), data.signedIn ? 1 : 0)
            if (data.signedIn) {
                compare(GuestTest.lastBody("POST", "/auth/linkedin").invited_via, "guestnaw23")
            }
        }

        // A sign-up button's mark and title stand together in its middle,
        // inside it.
        function faceIsCentred(button) {
            let left = Infinity
            let right = -Infinity
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (!child.visible || child.width <= 0)
                        continue
                    const box = child.mapToItem(button, 0, 0)
                    left = Math.min(left, box.x)
                    right = Math.max(right, box.x + child.width)
                    walk(child)
                }
            }
            walk(button.contentItem)
            verify(left >= 0 && right <= button.width, button.objectName + " from " + left + " to " + right)
            verify(Math.abs(left - (button.width - right)) <= 2,
                   button.objectName + " gaps " + left + " and " + (button.width - right))
        }

        function test_afterCallPictures_data() {
            return [{ tag: "en", lang: "en", rtl: false }, { tag: "ar", lang: "ar", rtl: true }]
        }
        function test_afterCallPictures(data) {
            GuestTest.useLanguage(data.lang)
            stage.rightToLeft = data.rtl
            const view = createTemporaryObject(afterCall, holder, {
                summary: GuestTest.summary(3725, "", true),
                hostName: "", hostLang: "fr", myLang: "de", roomID: "guestnaw23"
            })
            compare(findChild(view, "afterCallDuration").text, "62:05")
            compare(findChild(view, "afterCallLanguages").text, "Deutsch · Français")
            compare(findChild(view, "afterCallEndSymbol").name, "link.badge.plus")
            drawn(view)
            for (const name of ["signUpLinkedIn", "signUpApple", "signUpGoogle"])
                faceIsCentred(findChild(view, name))
            snap(view, "guest-after-call-" + data.tag)
        }
    }
}
