import QtQuick
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.Calendar

// The calendar tab of the settings: what a connected Google calendar is for,
// whether one is connected, and the buttons to connect or disconnect it. It
// shows the window's busy calendar, refreshed each time the section shows,
// so the planning screens learn of a new link at once.
ColumnLayout {
    id: section

    // The window's busy calendar; without one the section keeps its own.
    property QtObject calendar: null
    // The root model; tests hand over their own.
    property QtObject app: AppModel
    readonly property CalendarLink link: calendarLink
    // The busy calendar shown (connected, available).
    readonly property var model: calendarLink.calendar
    readonly property bool showsState: model !== null && link.loaded

    spacing: 12
    enabled: !calendarLink.working

    CalendarLink {
        id: calendarLink
        app: section.app
        calendar: section.calendar
    }
    Component.onCompleted: calendarLink.load()

    ManropeText {
        text: Interface.upper(qsTranslate("Mac", "Google Calendar"))
        size: 11
        weight: Font.Medium
        tracking: 0.6
        color: Theme.muted
        Accessible.role: Accessible.Heading
        Accessible.name: qsTranslate("Mac", "Google Calendar")
    }

    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Mac", "When you plan a call it shows when you are busy, but not the names of meetings.")
        size: 14
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    ActivityIndicator {
        objectName: "calendarLoading"
        visible: !section.showsState
        running: visible
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
    }

    RowLayout {
        objectName: "calendarConnected"
        visible: section.showsState && section.model.connected
        spacing: 12
        RowLayout {
            spacing: 4
            SymbolIcon {
                name: "checkmark"
                size: 13
                color: Theme.success
            }
            ManropeText {
                text: qsTranslate("Mac", "Connected")
                size: 13
                weight: Font.DemiBold
                color: Theme.success
            }
        }
        CompactInkButton {
            objectName: "disconnectButton"
            text: qsTranslate("Mac", "Disconnect")
            onClicked: section.link.settingsDisconnect()
        }
    }

    CompactInkButton {
        objectName: "connectButton"
        visible: section.showsState && !section.model.connected && section.model.available
        symbol: "calendar.badge.plus"
        text: qsTranslate("Mac", "Connect Google Calendar")
        onClicked: section.link.settingsConnect()
    }

    ManropeText {
        objectName: "cannotConnect"
        visible: section.showsState && !section.model.connected && !section.model.available
        Layout.fillWidth: true
        text: qsTranslate("Mac", "It can’t be connected right now. Try again later.")
        size: 13
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    ManropeText {
        objectName: "sectionProblem"
        visible: section.link.problem.length > 0
        Layout.fillWidth: true
        text: section.link.problem
        size: 12
        color: Theme.danger
        wrapMode: Text.Wrap
    }

    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Mac", "Without Google, KIRUN’s own calendar stays: all your calls are in it.")
        size: 12
        color: Theme.muted
        wrapMode: Text.Wrap
    }
}
