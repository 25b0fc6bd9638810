import QtQuick
import QtTest
import Kirun
import Kirun.History
import HistoryTest

Item {
    id: stage
    width: 480
    height: 520

    Component {
        id: personCalls
        PersonCalls {
            width: 440
            x: 20
            y: 20
            localeId: "en"
        }
    }
    Component {
        id: callList
        CallListModel {
            personId: "p-1"
        }
    }

    function visibleByName(item, name) {
        let found = []
        if (item.objectName === name && item.visible)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            found = found.concat(visibleByName(item.children[i], name))
        return found
    }

    TestCase {
        name: "PersonCalls"
        when: windowShown

        // The calls with one person in a fresh store (see CallsFixture.cpp).
        function makeCalls(count) {
            return createTemporaryObject(callList, stage, { history: CallsFixture.storeWithCalls(count) })
        }

        function test_fourCallsShowThreeAndShowAll() {
            const view = createTemporaryObject(personCalls, stage, { calls: makeCalls(4) })
            let opened = null
            view.open.connect(call => opened = call)
            waitForRendering(view)
            compare(visibleByName(view, "callRow").length, 3)
            const showAll = findChild(view, "showAllCalls")
            verify(showAll.visible)
            compare(showAll.text, "Show all 4")

            let shot = false
            stage.grabToImage(r => shot = r.saveToFile(screens.path("person-calls-short")))
            tryVerify(() => shot)

            mouseClick(showAll)
            tryCompare(view, "all", true)
            compare(visibleByName(view, "callRow").length, 4)
            verify(!showAll.visible)
            wait(250)
            waitForRendering(view)
            let saved = false
            stage.grabToImage(r => saved = r.saveToFile(screens.path("person-calls-all")))
            tryVerify(() => saved)

            const rows = visibleByName(view, "callRow")
            mouseClick(rows[3])
            compare(opened.seconds, 754)
        }

        function test_fewCallsShowEveryRowWithoutButton_data() {
            return [{ tag: "one", count: 1 }, { tag: "three", count: 3 }]
        }
        function test_fewCallsShowEveryRowWithoutButton(data) {
            const view = createTemporaryObject(personCalls, stage, { calls: makeCalls(data.count) })
            waitForRendering(view)
            compare(visibleByName(view, "callRow").length, data.count)
            verify(!findChild(view, "showAllCalls").visible)
        }

        function test_theListFollowsTheStore() {
            const calls = makeCalls(2)
            compare(calls.state, LoadState.Ready)
            const view = createTemporaryObject(personCalls, stage, { calls: calls })
            waitForRendering(view)
            compare(visibleByName(view, "callRow").length, 2)
            // A call saved meanwhile shows at once.
            CallsFixture.addOlderCall(calls.history)
            tryCompare(calls, "count", 3)
            waitForRendering(view)
            compare(visibleByName(view, "callRow").length, 3)
            // Another store: the list is drawn from it at once.
            calls.history = CallsFixture.storeWithCalls(5)
            tryCompare(calls, "count", 5)
            verify(findChild(view, "showAllCalls").visible)
            compare(visibleByName(view, "callRow").length, 3)
        }

        function test_rowsFollowTheInterfaceLocale() {
            const calls = makeCalls(1)
            const english = createTemporaryObject(personCalls, stage, { calls: calls, localeId: "en" })
            const german = createTemporaryObject(personCalls, stage, { calls: calls, localeId: "de" })
            waitForRendering(german)
            const en = visibleByName(english, "callRowTitle")[0].text
            const de = visibleByName(german, "callRowTitle")[0].text
            verify(en.indexOf("Mar") >= 0, en)
            verify(de.indexOf("März") >= 0, de)
        }

        function test_rowTexts() {
            const view = createTemporaryObject(personCalls, stage, { calls: makeCalls(3) })
            waitForRendering(view)
            const titles = visibleByName(view, "callRowTitle").map(t => t.text)
            verify(titles[0].endsWith(" \u00B7 1 min"), titles[0])
            verify(titles[1].endsWith(" \u00B7 1 min"), titles[1])
            verify(titles[2].endsWith(" \u00B7 59 min"), titles[2])
            const previews = visibleByName(view, "callRowPreview")
            compare(previews[1].text, "No transcript kept")
            verify(previews[2].truncated, "a long preview is cut to one line")
            compare(previews[2].lineCount, 1)
        }
    }
}
