import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.Calendar

// The invitation, in the middle of planning, to let the app see when the
// person is busy. Its button links the Google calendar in place, or opens
// the web client's calls page when this app cannot link it itself.
ColumnLayout {
    id: offer

    // The window's busy calendar (may be absent).
    property QtObject calendar: null
    // The root model; tests hand over their own.
    property QtObject app: AppModel
    readonly property CalendarLink link: calendarLink

    spacing: 6

    CalendarLink {
        id: calendarLink
        app: offer.app
        calendar: offer.calendar
    }

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Button {
            id: button
            objectName: "showCalendarButton"
            Accessible.onPressAction: if (button.enabled) button.clicked()
            enabled: !calendarLink.working
            padding: 0
            leftPadding: 14
            rightPadding: 14
            implicitHeight: 40
            Layout.preferredHeight: 40
            onClicked: calendarLink.offerConnect()
            Accessible.name: qsTranslate("Default", "Show my calendar")
            contentItem: RowLayout {
                spacing: 8
                ActivityIndicator {
                    objectName: "offerWorking"
                    visible: calendarLink.working
                    running: visible
                    color: Theme.ink
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                SymbolIcon {
                    visible: !calendarLink.working
                    name: "calendar"
                    size: 14
                }
                ManropeText {
                    text: qsTranslate("Default", "Show my calendar")
                    size: 14
                    weight: Font.DemiBold
                    color: Theme.ink
                    wrapMode: Text.NoWrap
                }
            }
            background: GlassSurface {
                capsule: true
                opacity: button.down ? 0.85 : 1
            }
        }

        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "Only busy or free, no meeting titles")
            size: 12
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }

    ManropeText {
        objectName: "offerProblem"
        visible: calendarLink.problem.length > 0
        Layout.fillWidth: true
        text: calendarLink.problem
        size: 12
        weight: Font.DemiBold
        color: Theme.danger
        wrapMode: Text.Wrap
    }
}
