import QtQuick
import QtTest
import Kirun.Calendar

Item {
    id: stage
    width: 520
    height: 200

    Component {
        id: stripView
        BusyStripView {
            x: 20
            y: 20
            width: 480
            zoneId: "Europe/Berlin"
            localeId: "en"
        }
    }

    // Berlin wall times on 2025-06-04 (UTC+2).
    function berlin(hour, minute) { return new Date(Date.UTC(2025, 5, 4, hour - 2, minute || 0)) }
    function block(h1, m1, h2, m2) { return { start: berlin(h1, m1), end: berlin(h2, m2) } }

    TestCase {
        name: "BusyStrip"
        when: windowShown

        function photo(name) {
            let saved = false
            stage.grabToImage(r => saved = r.saveToFile(screens.path(name)))
            tryVerify(() => saved)
        }

        function make(props) {
            const view = createTemporaryObject(stripView, stage, props)
            waitForRendering(view)
            return view
        }

        function tapAt(view, hour, minute) {
            // The box covers 8:00 to 22:00 of the day here.
            const box = findChild(view, "busyStripBox")
            const fraction = (hour + minute / 60 - 8) / 14
            const x = view.LayoutMirroring.enabled ? box.width * (1 - fraction) : box.width * fraction
            let picked = null
            const take = start => picked = start
            view.pick.connect(take)
            mouseClick(box, x, box.height / 2)
            view.pick.disconnect(take)
            return picked
        }

        function test_tapsPickQuarterHoursInFreeGapsOnly() {
            const view = make({ day: berlin(12, 0), chosen: berlin(13, 0), lengthSeconds: 2700,
                                dayState: [block(8, 0, 9, 5), block(11, 0, 12, 0)] })
            const mid = tapAt(view, 10, 2)
            verify(mid !== null)
            compare(mid.getTime(), berlin(10, 0).getTime())
            compare(tapAt(view, 8, 30), null) // a busy block picks nothing
            photo("busy-strip-taps-en")
        }

        function test_rightEndInArabicPicksNearTheWindowsStart() {
            const view = make({ day: berlin(12, 0), chosen: berlin(13, 0), lengthSeconds: 2700, localeId: "ar",
                                dayState: [block(11, 0, 12, 0)] })
            view.LayoutMirroring.enabled = true
            view.LayoutMirroring.childrenInherit = true
            waitForRendering(view)
            const box = findChild(view, "busyStripBox")
            let picked = null
            view.pick.connect(start => picked = start)
            mouseClick(box, box.width - 3, box.height / 2)
            verify(picked !== null)
            compare(picked.getTime(), berlin(8, 0).getTime())
            photo("busy-strip-taps-ar")
        }

        // A whole day's window: the end labels stay on the strip and the
        // day period is the narrow one.
        function test_hourLabelsKeepInsideTheStrip() {
            const view = make({ day: berlin(12, 0), chosen: berlin(10, 0), lengthSeconds: 2700,
                                dayState: [{ start: new Date(Date.UTC(2025, 5, 3, 20)), end: new Date(Date.UTC(2025, 5, 4, 23)) }] })
            const row = findChild(view, "stripHourLabels")
            tryVerify(() => row.children.length > 2)
            for (let i = 0; i < row.children.length; ++i) {
                const label = row.children[i]
                if (!label.text)
                    continue
                verify(label.x >= 0, label.text + " starts before the strip")
                verify(label.x + label.width <= row.width + 0.5, label.text + " ends after the strip")
                verify(label.text.indexOf("AM") < 0 && label.text.indexOf("PM") < 0, label.text)
            }
        }

        function test_states_data() {
            return [
                { tag: "loading", state: null },
                { tag: "failed", state: "failed" },
                { tag: "free-day", state: [] },
                { tag: "clash", state: [block(9, 30, 10, 30)] },
                { tag: "whole-day", state: [{ start: new Date(Date.UTC(2025, 5, 3, 20)), end: new Date(Date.UTC(2025, 5, 4, 23)) }] },
            ]
        }
        function test_states(data) {
            const view = make({ day: berlin(12, 0), chosen: berlin(10, 0), lengthSeconds: 2700, dayState: data.state })
            const box = findChild(view, "busyStripBox")
            compare(box.visible, data.tag !== "failed")
            if (data.tag === "free-day")
                verify(findChild(view, "chosenSlot").visible)
            photo("busy-strip-" + data.tag + "-en")
        }
    }
}
