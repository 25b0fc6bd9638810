// Repeater delegates read the grid by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design

// The month grid of the calls list: weekday names and days in the device's
// language, today dark, the picked day white, a dot under days with a call;
// days before today or beyond 90 days are closed, and paging stops at the
// current month and the last month a pick can reach. `page` is CallsScreen's
// month page.
MacCard {
    id: month

    property var page

    signal pageBy(int months)
    signal picked(date day)

    padding: 0
    implicitWidth: 300
    implicitHeight: body.implicitHeight + 22

    Column {
        id: body
        x: 10
        y: 14
        width: month.width - 20
        spacing: 6

        Row {
            id: header
            width: parent.width - 8
            x: 4
            spacing: 8
            bottomPadding: 4
            ManropeText {
                objectName: "monthTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - 2 * 36 - 2 * header.spacing
                text: month.page ? month.page.title : ""
                size: 17
                weight: Font.Bold
                tracking: -0.36
                color: MacTheme.ink
                elide: Text.ElideRight
            }
            Repeater {
                model: [{ symbol: LayoutMirroring.enabled ? "chevron.right" : "chevron.left", step: -1,
                          allowed: month.page && month.page.canGoBack, name: qsTranslate("Planner", "Previous month") },
                        { symbol: LayoutMirroring.enabled ? "chevron.left" : "chevron.right", step: 1,
                          allowed: month.page && month.page.canGoForward, name: qsTranslate("Planner", "Next month") }]
                T.AbstractButton {
                    id: pager
                    required property var modelData
                    objectName: modelData.step < 0 ? "previousMonth" : "nextMonth"
                    Accessible.onPressAction: if (pager.enabled) pager.clicked()
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 36
                    implicitHeight: 36
                    enabled: modelData.allowed
                    opacity: enabled ? 1 : 0.35
                    Accessible.name: modelData.name
                    contentItem: SymbolIcon {
                        name: pager.modelData.symbol
                        size: 13
                        color: MacTheme.ink
                    }
                    background: Rectangle {
                        radius: 18
                        color: MacTheme.white
                        FocusRing { control: pager }
                    }
                    onClicked: month.pageBy(modelData.step)
                }
            }
        }

        Grid {
            id: grid
            width: parent.width
            columns: 7
            rowSpacing: 2
            readonly property real cell: width / 7
            // Some locales' short weekday names are whole words (Arabic
            // "الثلاثاء"): the row shrinks all seven alike until the widest
            // fits its cell with a little air, rather than let them run
            // into each other.
            readonly property real weekdayScale: {
                const names = month.page ? month.page.weekdays : []
                let widest = 0
                for (const name of names)
                    widest = Math.max(widest, weekdayMetrics.advanceWidth(name))
                return widest > 0 ? Math.min(1, (cell - 6) / widest) : 1
            }

            FontMetrics {
                id: weekdayMetrics
                font.family: "Manrope"
                font.pixelSize: Design.manropeSize(12, Font.DemiBold)
                font.weight: Font.DemiBold
            }

            function focusDay(from: Item, step: int) {
                let at = 0
                while (at < days.count && days.itemAt(at) !== from)
                    ++at
                const next = days.itemAt(at + step)
                if (next && next.children[0].visible && next.children[0].enabled)
                    next.children[0].forceActiveFocus(Qt.TabFocusReason)
            }

            Repeater {
                model: month.page ? month.page.weekdays : []
                ManropeText {
                    required property var modelData
                    objectName: "monthWeekday"
                    width: grid.cell
                    topPadding: 2
                    bottomPadding: 2
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    size: 12
                    weight: Font.DemiBold
                    font.pixelSize: Math.max(7, Math.floor(Design.manropeSize(12, Font.DemiBold) * grid.weekdayScale))
                    color: MacTheme.muted
                }
            }
            Repeater {
                id: days
                model: month.page ? month.page.cells : []
                Item {
                    id: slot
                    required property var modelData
                    width: grid.cell
                    height: 40

                    T.AbstractButton {
                        id: dayButton
                        objectName: "monthDay"
                        Accessible.onPressAction: if (enabled) clicked()
                        visible: !slot.modelData.blank
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        enabled: !slot.modelData.closed
                        property int number: slot.modelData.number
                        Accessible.name: slot.modelData.label
                        contentItem: Item {}
                        background: Rectangle {
                            radius: 20
                            color: slot.modelData.today ? MacTheme.ink : slot.modelData.picked ? MacTheme.white : "transparent"
                            FocusRing { control: dayButton }
                        }
                        // The arrows move a day across and a week up or down.
                        Keys.onLeftPressed: grid.focusDay(slot, grid.LayoutMirroring.enabled ? 1 : -1)
                        Keys.onRightPressed: grid.focusDay(slot, grid.LayoutMirroring.enabled ? -1 : 1)
                        Keys.onUpPressed: grid.focusDay(slot, -7)
                        Keys.onDownPressed: grid.focusDay(slot, 7)
                        ManropeText {
                            anchors.centerIn: parent
                            text: String(slot.modelData.number)
                            size: 14
                            weight: slot.modelData.today ? Font.Bold : Font.DemiBold
                            color: slot.modelData.today ? "white" : slot.modelData.closed ? MacTheme.faint : MacTheme.ink
                        }
                        Rectangle {
                            visible: slot.modelData.hasCall
                            width: 5
                            height: 5
                            radius: 2.5
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: parent.height - 5 - height
                            color: slot.modelData.today ? "white" : MacTheme.ink
                        }
                        onClicked: month.picked(slot.modelData.day)
                    }
                }
            }
        }
    }
}
