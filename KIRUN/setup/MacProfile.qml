// The panes are made by components of this file and read its ids, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun
import Kirun.Calendar
import Kirun.Design
import Kirun.Setup

// The settings section of the signed-in window: the title with the save
// state, four tabs and the chosen tab's pane. Every change saves itself
// 0.7 s after the last one; an edit made just before leaving still saves.
Item {
    id: page

    // The signed-in window's session (its account models) and modal
    // presenter, given by the shell.
    required property HomeSession session
    required property MacModals modals
    // The root model; tests hand over their own.
    property QtObject app: AppModel

    // The window's busy calendar, once the session has made its models.
    property QtObject busyCalendar: session.model("busy")
    Connections {
        target: page.session
        function onModelsChanged() {
            page.busyCalendar = page.session.model("busy");
        }
    }

    // The width the panes may take: the scrolling column's.
    readonly property real paneRoom: Math.max(0, scroll.width - 2 * scroll.contentMargin)

    readonly property alias settings: settings
    readonly property alias player: samples
    readonly property ProfileModel profile: settings.profile
    property int tab: settings.initialTab
    readonly property int pane: settings.paneOf(tab)
    readonly property var tabs: [
        { value: 0, title: QT_TRANSLATE_NOOP("Mac", "Language and voice") },
        { value: 1, title: QT_TRANSLATE_NOOP("Mac", "Account") },
        { value: 2, title: QT_TRANSLATE_NOOP("Mac", "Calendar") },
        { value: 3, title: QT_TRANSLATE_NOOP("Mac", "Messages") }
    ]

    SettingsModel {
        id: settings
        app: page.app
    }
    SamplePlayer {
        id: samples
    }
    // A sample never outlives the section.
    Component.onDestruction: samples.stop()

    Rectangle {
        anchors.fill: parent
        color: MacTheme.white
    }

    MacScroll {
        id: scroll
        anchors.fill: parent
        contentMargin: 10

        Item { width: 1; height: 24 }

        Row {
            spacing: 16
            ManropeText {
                id: title
                text: qsTranslate("Mac", "Settings")
                size: 22
                weight: Font.Bold
                tracking: -0.4
                color: MacTheme.ink
            }
            ManropeText {
                objectName: "savedNote"
                visible: settings.saved
                anchors.baseline: title.baseline
                text: qsTranslate("Mac", "Saved")
                size: 12
                color: MacTheme.muted
            }
            ManropeText {
                objectName: "saveError"
                visible: settings.saveError !== ""
                anchors.baseline: title.baseline
                text: settings.saveError
                size: 12
                color: Theme.danger
            }
            MacPill {
                objectName: "saveTryAgain"
                visible: settings.saveError !== ""
                anchors.verticalCenter: title.verticalCenter
                ghost: true
                small: true
                text: qsTranslate("Default", "Try again")
                onClicked: settings.retrySave()
            }
        }
        Item { width: 1; height: 16 }

        MacGlassSwitch {
            objectName: "settingsTabs"
            options: page.tabs
            selection: page.tab
            onPicked: value => page.tab = value
        }
        Item { width: 1; height: 20 }

        // Sized by its pane: a Loader given a width would stretch the pane
        // to it past the pane's own cap. The leading edge holds it.
        Loader {
            objectName: "settingsPane"
            anchors.left: parent.left
            active: page.profile !== null
            sourceComponent: [languagePane, accountPane, calendarPane, messagesPane][page.pane]
        }
        Item { width: 1; height: 40 }
    }

    Component {
        id: languagePane
        SettingsLanguagePane {
            width: Math.min(760, page.paneRoom)
            profile: page.profile
            player: samples
        }
    }
    Component {
        id: accountPane
        SettingsAccountPane {
            width: Math.min(620, page.paneRoom)
            app: page.app
            settings: page.settings
            macModals: page.modals
        }
    }
    Component {
        id: calendarPane
        MacCardBox {
            objectName: "calendarSlot"
            width: Math.min(620, page.paneRoom)
            CalendarLinkSection {
                Layout.fillWidth: true
                app: page.app
                calendar: page.busyCalendar
            }
        }
    }
    Component {
        id: messagesPane
        SettingsMessagesPane {
            width: page.paneRoom
            profile: page.profile
        }
    }
}
