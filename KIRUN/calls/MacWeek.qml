// Repeater delegates read the calendar by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design

// The calendar mode of the calls section: four days from the chosen day over
// a scrolling grid of hours, paged a day at a time by the buttons or a
// horizontal trackpad swipe. A click on a free half hour asks for the
// planning popover there; a click on a card opens the call. `screen` works
// out every position; the section owns `slot` and the draft.
Item {
    id: week

    property CallsScreen screen
    property var slot: null
    property Component form

    signal plan
    signal open(var call)
    signal slotPicked(var start)
    signal slotClosed

    readonly property real hour: screen ? screen.hour : 48
    // The grid as CallsScreen works it out: title, header, hours, columns.
    readonly property var layout: screen ? screen.week : ({})
    readonly property var place: screen && screen.day ? screen.slotPlace(slot) : undefined
    readonly property alias grid: scroll
    // The hours' column: as wide as the widest hour label and 12 more, at
    // least 52 ("10:00 AM" in a 12-hour language needs more than 44).
    readonly property real gutter: Math.max(52, Math.ceil(widestHour(layout.hours || [])) + 12)

    function widestHour(hours) {
        let widest = 0
        for (const text of hours)
            widest = Math.max(widest, hourMetrics.advanceWidth(text))
        return widest
    }

    FontMetrics {
        id: hourMetrics
        font: Design.manrope(11, Font.Medium)
    }

    WeekWheel {
        item: week
        enabled: week.visible
        // Right to left the later days lie on the left: a swipe that
        // brings in the left side moves forward.
        onShift: days => week.screen.shiftDays(week.LayoutMirroring.enabled ? -days : days)
    }

    Column {
        x: 24
        y: 8
        width: week.width - 48
        height: week.height - 20
        spacing: 12

        Row {
            id: header
            width: parent.width
            spacing: 10
            ManropeText {
                objectName: "rangeTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - planButton.width - header.spacing * 4 - 60 - todayButton.width
                text: week.layout.title || ""
                size: 22
                weight: Font.Bold
                tracking: -0.4
                color: MacTheme.ink
                elide: Text.ElideRight
            }
            Repeater {
                model: [{ step: -1, symbol: LayoutMirroring.enabled ? "chevron.right" : "chevron.left" },
                        { step: 1, symbol: LayoutMirroring.enabled ? "chevron.left" : "chevron.right" }]
                T.AbstractButton {
                    id: pager
                    required property var modelData
                    objectName: modelData.step < 0 ? "previousDays" : "nextDays"
                    Accessible.onPressAction: if (pager.enabled) pager.clicked()
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 30
                    implicitHeight: 30
                    Accessible.name: modelData.step < 0 ? qsTranslate("Planner", "Previous days") : qsTranslate("Planner", "Next days")
                    contentItem: SymbolIcon {
                        name: pager.modelData.symbol
                        size: 12
                        color: MacTheme.ink
                    }
                    background: Rectangle {
                        radius: 15
                        color: MacTheme.fill
                        FocusRing { control: pager }
                    }
                    onClicked: week.screen.shiftDays(modelData.step)
                }
            }
            T.AbstractButton {
                id: todayButton
                objectName: "todayButton"
                Accessible.onPressAction: if (todayButton.enabled) todayButton.clicked()
                Accessible.name: todayLabel.text
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: todayLabel.implicitWidth + 24
                implicitHeight: 30
                contentItem: Item {}
                background: Rectangle {
                    radius: 15
                    color: MacTheme.fill
                    FocusRing { control: todayButton }
                }
                ManropeText {
                    id: todayLabel
                    anchors.centerIn: parent
                    text: qsTranslate("Default", "Today")
                    size: 14
                    weight: Font.Medium
                    color: MacTheme.ink
                }
                onClicked: week.screen.showToday()
            }
            CompactInkButton {
                id: planButton
                objectName: "weekPlanButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "plus"
                text: qsTranslate("Default", "Schedule a call")
                onClicked: week.plan()
            }
        }

        Row {
            id: dayHeader
            width: parent.width
            Item {
                width: week.gutter
                height: 26
            }
            Repeater {
                model: week.layout.header || []
                Item {
                    id: headerCell
                    required property var modelData
                    width: (dayHeader.width - week.gutter) / 4
                    height: 26
                    Rectangle {
                        anchors.centerIn: parent
                        width: cellRow.implicitWidth + 20
                        height: 26
                        radius: 13
                        color: headerCell.modelData.tone === "today" ? MacTheme.ink : "transparent"
                        Row {
                            id: cellRow
                            anchors.centerIn: parent
                            spacing: 5
                            readonly property color tint: headerCell.modelData.tone === "today" ? "white"
                                : headerCell.modelData.tone === "past" ? MacTheme.faint : MacTheme.ink
                            ManropeText {
                                text: headerCell.modelData.weekday
                                size: 12
                                weight: Font.Medium
                                color: cellRow.tint
                            }
                            ManropeText {
                                text: headerCell.modelData.number
                                size: 14
                                weight: Font.DemiBold
                                color: cellRow.tint
                            }
                        }
                    }
                }
            }
        }

        MacScroll {
            id: scroll
            objectName: "weekGrid"
            width: parent.width
            height: parent.height - header.height - dayHeader.height - 24

            Item {
                id: gridBody
                width: scroll.width
                height: week.hour * 24 + 8

                Repeater {
                    model: week.layout.hours || []
                    Item {
                        required property var modelData
                        required property int index
                        y: index * week.hour - 6
                        width: gridBody.width
                        height: 12
                        ManropeText {
                            objectName: "hourLabel"
                            anchors.left: parent.left
                            width: week.gutter - 8
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: parent.modelData
                            size: 11
                            weight: Font.Medium
                            color: MacTheme.faint
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.leftMargin: week.gutter
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 1
                            color: MacTheme.divider
                        }
                    }
                }

                Row {
                    id: columns
                    anchors.left: parent.left
                    anchors.leftMargin: week.gutter
                    anchors.right: parent.right
                    // Four lasting columns: a new layout updates them in place, so
                    // the popover stays open while the draft moves.
                    Repeater {
                        model: 4
                        WeekColumn {
                            required property int index
                            readonly property var modelData: (week.layout.columns || [])[index]
                            width: columns.width / 4
                            column: modelData
                            hour: week.hour
                            form: week.form
                            showsSlot: week.place !== undefined && week.place !== null && week.place.index === index
                            slotY: showsSlot ? week.place.y : 0
                            onPicked: y => {
                                const start = week.screen.pickSlot(modelData.day, y)
                                if (start !== undefined && start !== null)
                                    week.slotPicked(start)
                            }
                            onOpen: room => {
                                const call = week.screen.call(room)
                                if (call !== undefined)
                                    week.open(call)
                            }
                            onPopoverClosed: week.slotClosed()
                        }
                    }
                }
            }
        }
    }

    // A failed load of the planned calls says why over the grid, whose
    // columns would otherwise read as free days.
    ErrorNote {
        objectName: "weekLoadError"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 + header.height + dayHeader.height + 36
        width: Math.min(week.width - 48, 520)
        visible: week.screen !== null && week.screen.listState === "failed"
        text: week.screen ? week.screen.errorText : ""
        onRetry: week.screen.load()
    }

    // The first position: the hour before now when today is shown, else 8.
    Timer {
        interval: 60
        running: true
        onTriggered: {
            if (!week.screen)
                return
            const top = week.screen.firstHour() * week.hour
            scroll.contentY = Math.max(0, Math.min(top, scroll.contentHeight - scroll.height))
        }
    }
}
