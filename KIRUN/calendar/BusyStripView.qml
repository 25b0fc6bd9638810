pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Calendar

// One day of the connected calendar as a strip in the planning form: hours
// run left to right (right to left in a right-to-left layout), busy times
// are grey, the chosen time is an orange bar, and a tap on a free stretch
// picks a start there. It never names a meeting: only busy times arrive.
ColumnLayout {
    id: view

    // null while the day is fetched, "failed", or the day's busy intervals
    // ({start, end} dates), as BusyCalendar.dayStateFor gives them.
    property var dayState: null
    property date day
    property date chosen
    property string zoneId
    property real lengthSeconds: 2700
    property string localeId: Interface.localeID

    // A start the person picked on the strip.
    signal pick(date start)

    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real stripHeight: 36

    spacing: 6

    BusyStripLayout {
        id: layout
        dayState: view.dayState
        day: view.day
        chosen: view.chosen
        zoneId: view.zoneId
        lengthSeconds: view.lengthSeconds
        localeId: view.localeId
    }

    ManropeText {
        text: qsTranslate("Default", "Your calendar")
        size: 12
        weight: Font.Medium
        color: Theme.muted
    }

    ManropeText {
        visible: layout.status === "failed"
        Layout.fillWidth: true
        text: qsTranslate("Default", "The calendar is not answering right now. Try again later.")
        size: 13
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    Rectangle {
        id: box
        objectName: "busyStripBox"
        visible: layout.status !== "failed"
        Layout.fillWidth: true
        Layout.preferredHeight: view.stripHeight
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.6)
        border.width: 1
        border.color: Qt.rgba(0.2, 0.2, 0.2, 0.1)
        clip: true

        // x of a fraction along the strip from its starting edge.
        function place(fraction) {
            return view.mirrored ? width - fraction * width : fraction * width
        }

        ActivityIndicator {
            objectName: "busyStripLoading"
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: layout.status === "loading"
            running: visible
        }

        Item {
            anchors.fill: parent
            visible: layout.status === "ready"

            Repeater {
                model: layout.lines
                Rectangle {
                    required property var modelData
                    x: box.place(modelData.fraction) - (view.mirrored ? 1 : 0)
                    width: 1
                    height: box.height
                    color: Qt.rgba(0.2, 0.2, 0.2, 0.08)
                }
            }
            Repeater {
                model: layout.blocks
                Rectangle {
                    required property var modelData
                    readonly property real w: Math.max(2, (modelData.to - modelData.from) * box.width)
                    x: view.mirrored ? box.width - modelData.from * box.width - w : modelData.from * box.width
                    width: w
                    height: box.height
                    color: Qt.rgba(0.2, 0.2, 0.2, 0.22)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.text
                }
            }
            Repeater {
                model: layout.gaps
                Item {
                    required property var modelData
                    required property int index
                    readonly property real w: (modelData.to - modelData.from) * box.width
                    x: view.mirrored ? box.width - modelData.from * box.width - w : modelData.from * box.width
                    width: w
                    height: box.height
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.text
                    Accessible.onPressAction: view.pick(layout.pickGap(index))
                }
            }
            Rectangle {
                objectName: "chosenSlot"
                visible: layout.hasChosen
                readonly property real w: Math.max(4, (layout.chosenTo - layout.chosenFrom) * box.width)
                x: view.mirrored ? box.width - layout.chosenFrom * box.width - w : layout.chosenFrom * box.width
                y: 4
                width: w
                height: parent.height - 8
                radius: 4
                color: Theme.accent
                Accessible.ignored: true
            }
        }

        TapHandler {
            enabled: layout.status === "ready"
            onTapped: function(eventPoint) {
                const width = Math.max(1, box.width)
                const p = view.mirrored ? width - eventPoint.position.x : eventPoint.position.x
                const start = layout.pickAt(p / width)
                if (!isNaN(start.getTime()))
                    view.pick(start)
            }
        }
    }

    // Hour labels, always laid out left to right.
    Item {
        id: labelRow
        objectName: "stripHourLabels"
        visible: layout.status === "ready"
        Layout.fillWidth: true
        Layout.preferredHeight: 14
        LayoutMirroring.enabled: false
        Accessible.ignored: true
        Repeater {
            model: layout.labels
            ManropeText {
                required property var modelData
                // The row by its id: a label on its way out has no parent.
                readonly property real c: view.mirrored ? labelRow.width - modelData.fraction * labelRow.width
                                                        : modelData.fraction * labelRow.width
                // Centred on its hour, but never past the strip's ends
                // (the end labels of a whole day sit at its edges).
                x: Math.max(0, Math.min(labelRow.width - width, Math.min(labelRow.width - 6, Math.max(6, c)) - width / 2))
                y: 7 - height / 2
                text: modelData.text
                size: 11
                weight: Font.DemiBold
                color: Theme.muted
                wrapMode: Text.NoWrap
            }
        }
    }

    ManropeText {
        visible: layout.status === "ready" && (layout.clash || layout.dayIsFree)
        text: layout.clash ? qsTranslate("Default", "You already have something at this time")
                           : qsTranslate("Default", "Your calendar is free this day")
        size: 13
        weight: layout.clash ? Font.DemiBold : Font.Normal
        color: layout.clash ? Theme.accentDeep : Theme.muted
    }
}
