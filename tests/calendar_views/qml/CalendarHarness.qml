import QtQuick
import QtQuick.Layouts
import Kirun.Calendar
import Kirun.Design

// Holds the calendar offer or the settings' calendar section (in its card,
// 620 pt wide) over a given root model and busy calendar, in either writing
// direction, for the calendar view tests.
Rectangle {
    id: harness

    required property QtObject app
    required property QtObject calendar
    // "offer" or "section".
    property string view: "section"
    property bool rightToLeft: false
    readonly property Item shown: loader.item

    width: 668
    height: 300
    color: MacTheme.white
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Loader {
        id: loader
        x: 24
        y: 24
        width: 620
        sourceComponent: harness.view === "offer" ? offer : section
    }
    Component {
        id: offer
        CalendarOffer {
            app: harness.app
            calendar: harness.calendar
        }
    }
    Component {
        id: section
        MacCardBox {
            readonly property CalendarLinkSection section: linkSection
            CalendarLinkSection {
                id: linkSection
                Layout.fillWidth: true
                app: harness.app
                calendar: harness.calendar
            }
        }
    }
}
