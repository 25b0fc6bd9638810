pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design
import Kirun.Planning

// The compact start picker of the proposal card: a date button with a month
// popup (today onwards) and hour and minute fields, any minute.
Row {
    id: picker

    required property ProposalCardState card

    spacing: 8

    T.AbstractButton {
        id: dateButton
        objectName: "proposalDate"
        Accessible.onPressAction: if (dateButton.enabled) dateButton.clicked()
        implicitWidth: implicitContentWidth + 24
        implicitHeight: 32
        contentItem: ManropeText {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: picker.card.dateLabel
            size: 13
            weight: Font.Medium
            color: Theme.ink
        }
        background: Rectangle {
            radius: 8
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
        }
        onClicked: datePopup.open()

        // Under the button, or over it where only there is room, and
        // inside the window.
        Popup {
            id: datePopup
            objectName: "proposalDatePopup"
            // Focus, so that Escape closes it.
            focus: true
            width: 300
            padding: 10
            margins: 8
            onAboutToShow: {
                const spot = CallsTools.popupUnder(dateButton, width, height, dateButton.LayoutMirroring.enabled, false, 4)
                x = spot.x
                y = spot.y
            }
            property date month: new Date(picker.card.at.getFullYear(), picker.card.at.getMonth(), 1)
            background: Rectangle {
                radius: 12
                color: Theme.white
                border.width: 1
                border.color: Theme.line
            }
            Column {
                width: parent.width
                spacing: 6
                // The overlay the popup lives in is outside the card's
                // mirroring: take the card's direction.
                LayoutMirroring.enabled: dateButton.LayoutMirroring.enabled
                LayoutMirroring.childrenInherit: true
                Row {
                    width: parent.width
                    T.AbstractButton {
                        Accessible.onPressAction: if (enabled) clicked()
                        width: 28
                        height: 28
                        contentItem: SymbolIcon { name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left" }
                        onClicked: datePopup.month = new Date(datePopup.month.getFullYear(), datePopup.month.getMonth() - 1, 1)
                    }
                    ManropeText {
                        objectName: "proposalMonthTitle"
                        width: parent.width - 56
                        horizontalAlignment: Text.AlignHCenter
                        // The grid's own title speaks Qt's default locale,
                        // not the interface language.
                        text: picker.card.monthTitle(datePopup.month)
                        size: 13
                        weight: Font.DemiBold
                    }
                    T.AbstractButton {
                        Accessible.onPressAction: if (enabled) clicked()
                        width: 28
                        height: 28
                        contentItem: SymbolIcon { name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right" }
                        onClicked: datePopup.month = new Date(datePopup.month.getFullYear(), datePopup.month.getMonth() + 1, 1)
                    }
                }
                // Its weeks start on the interface language's first day, like
                // the form's. (Qt 6.4's linter knows no type for `locale`.)
                MonthGrid {
                    id: grid
                    objectName: "proposalDayGrid"
                    locale: Interface.locale // qmllint disable type
                    width: parent.width
                    month: datePopup.month.getMonth()
                    year: datePopup.month.getFullYear()
                    onClicked: chosen => {
                        // The grid's day is a QDate, which Qt 6.4 hands over as its
                        // midnight in UTC, read here in UTC; `today` is noon in the
                        // device's zone.
                        const today = picker.card.today
                        const day = chosen.getUTCFullYear() * 400 + chosen.getUTCMonth() * 32 + chosen.getUTCDate()
                        if (day < today.getFullYear() * 400 + today.getMonth() * 32 + today.getDate())
                            return
                        picker.card.chooseCalendarDate(chosen.getUTCFullYear(), chosen.getUTCMonth() + 1, chosen.getUTCDate())
                        datePopup.close()
                    }
                }
            }
        }
    }
    PlanNumberField {
        objectName: "proposalHour"
        value: picker.card.hour
        largest: 23
        onChosen: number => picker.card.chooseClock(number, picker.card.minute)
    }
    ManropeText {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        size: 14
        weight: Font.DemiBold
    }
    PlanNumberField {
        objectName: "proposalMinute"
        value: picker.card.minute
        largest: 59
        onChosen: number => picker.card.chooseClock(picker.card.hour, number)
    }
}
