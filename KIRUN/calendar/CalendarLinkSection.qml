import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Calendar

// The calendar tab of the settings: what a connected Google calendar is for,
// whether one is connected, and the buttons to connect or disconnect it. It
// keeps a busy calendar of its own, refreshed each time it is shown.
ColumnLayout {
    id: section

    // For tests: a link with a calendar already set; otherwise one of its own.
    property CalendarLink link: CalendarLink {}
    readonly property QtObject model: link.calendar

    spacing: 12
    enabled: !link.working

    Component.onCompleted: if (!link.calendar) link.useOwnCalendar()

    ManropeText {
        text: qsTranslate("Mac", "Google Calendar").toUpperCase()
        size: 11
        weight: Font.Medium
        tracking: 0.6
        color: Theme.muted
    }

    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Mac", "When you plan a call it shows when you are busy, but not the names of meetings.")
        size: 14
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    BusyIndicator {
        visible: !section.model || !section.link.loaded
        running: visible
        Layout.preferredWidth: 20
        Layout.preferredHeight: 20
    }

    RowLayout {
        visible: section.link.loaded && !!section.model && section.model.connected
        spacing: 12
        RowLayout {
            spacing: 4
            SymbolIcon { name: "checkmark"; size: 13; color: Theme.success }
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
        visible: section.link.loaded && !!section.model && !section.model.connected && section.model.available
        text: qsTranslate("Mac", "Connect Google Calendar")
        onClicked: section.link.settingsConnect()
    }

    ManropeText {
        visible: section.link.loaded && !!section.model && !section.model.connected && !section.model.available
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
