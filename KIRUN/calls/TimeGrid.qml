// Repeater delegates read the grid by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design

// The quarter hours of one day to pick a start from: past times are greyed
// and disabled, the chosen one is dark. A tap writes only its hour and
// minute (`picked`) and asks to close. It opens centred on the chosen hour,
// or 9 without one.
Item {
    id: timeGrid

    property date day
    // The chosen time: { hour, minute } (either may be missing), or nothing.
    property var time: null
    // The zone the quarter hours are read in: a form's own; empty for the device's.
    property string zoneId: ""

    signal picked(int hour, int minute)
    signal close

    readonly property var cells: CallsTools.timeCellsIn(day, zoneId, time ? time.hour : undefined, time ? time.minute : undefined)

    implicitWidth: 300
    implicitHeight: 320

    // The cells by their place (four an hour), for the arrow keys: across a
    // quarter hour, up and down an hour; the focus starts on the chosen one.
    property var cellItems: []
    function focusCell(at: int, reason: int) {
        const cell = cellItems[at] as Item
        if (!cell || !cell.enabled)
            return
        const top = 20 + Math.floor(at / 4) * 34
        if (top < scroll.contentY)
            scroll.contentY = Math.max(0, top - 10)
        else if (top + 30 > scroll.contentY + scroll.height)
            scroll.contentY = Math.min(top + 40 - scroll.height, scroll.contentHeight - scroll.height)
        cell.forceActiveFocus(reason)
    }
    function focusChosen() {
        let at = cells.findIndex(cell => cell.chosen)
        if (at < 0)
            at = cells.findIndex(cell => !cell.past)
        focusCell(at, KeyboardUse.active ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    MacScroll {
        id: scroll
        objectName: "timeGridScroll"
        anchors.fill: parent

        Column {
            id: rows
            x: 10
            y: 10
            width: scroll.width - 20
            spacing: 4
            topPadding: 10
            bottomPadding: 10

            Repeater {
                model: 24
                Row {
                    id: hourRow
                    required property int index
                    width: rows.width
                    spacing: 4
                    Repeater {
                        model: 4
                        T.AbstractButton {
                            id: cellButton
                            required property int index
                            readonly property var cell: timeGrid.cells[hourRow.index * 4 + index]
                            objectName: "timeCell"
                            Accessible.onPressAction: if (cellButton.enabled) cellButton.clicked()
                            width: (rows.width - 12) / 4
                            height: 30
                            enabled: !cell.past
                            Accessible.name: cell.text
                            contentItem: Item {}
                            background: Rectangle {
                                radius: 15
                                color: cellButton.cell.chosen ? Theme.ink
                                    : Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, cellButton.cell.past ? 0.02 : 0.05)
                                FocusRing { control: cellButton; anchors.margins: 0 }
                            }
                            readonly property int place: hourRow.index * 4 + index
                            Component.onCompleted: timeGrid.cellItems[place] = cellButton
                            Keys.onLeftPressed: timeGrid.focusCell(place + (LayoutMirroring.enabled ? 1 : -1), Qt.TabFocusReason)
                            Keys.onRightPressed: timeGrid.focusCell(place + (LayoutMirroring.enabled ? -1 : 1), Qt.TabFocusReason)
                            Keys.onUpPressed: timeGrid.focusCell(place - 4, Qt.TabFocusReason)
                            Keys.onDownPressed: timeGrid.focusCell(place + 4, Qt.TabFocusReason)
                            ManropeText {
                                anchors.centerIn: parent
                                text: cellButton.cell.text
                                size: 13
                                weight: cellButton.cell.chosen ? Font.DemiBold : Font.Medium
                                color: cellButton.cell.chosen ? "white" : cellButton.cell.past ? Theme.faint : Theme.ink
                            }
                            onClicked: {
                                timeGrid.picked(cell.hour, cell.minute)
                                timeGrid.close()
                            }
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: showChosen()

    // Centres the chosen hour's row (9 without one), as far as it goes: on
    // creation, and again by the popup that holds the grid each time it
    // opens (its size and the chosen time may have changed since).
    function showChosen() {
        const row = CallsTools.openingHour(time ? time.hour : undefined)
        const rowHeight = 34
        const centre = 20 + row * rowHeight + 15 - scroll.height / 2
        scroll.contentY = Math.max(0, Math.min(centre, scroll.contentHeight - scroll.height))
        focusChosen()
    }
}
