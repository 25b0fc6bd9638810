// Repeater delegates read the column by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design

// One day of the four-day grid, back to front: the shading of a past day,
// the divider, busy blocks, call cards, the draft slot, the now marker and
// the planning popover at the slot. `column` is one of CallsScreen's week
// columns; every position in it is worked out there.
Item {
    id: dayColumn

    property var column
    property real hour: 48
    // The chosen start lies on this day: the popover shows at slotY.
    property bool showsSlot: false
    property real slotY: 0
    property Component form

    readonly property bool mirrored: LayoutMirroring.enabled

    signal picked(real y)
    signal open(string room)
    signal popoverClosed

    height: 24 * hour
    clip: false

    function leading(x, width) {
        return mirrored ? dayColumn.width - x - width : x
    }

    Rectangle {
        anchors.fill: parent
        color: dayColumn.column && dayColumn.column.past ? MacTheme.paper : "transparent"
    }
    MouseArea {
        objectName: "columnArea"
        anchors.fill: parent
        onClicked: mouse => dayColumn.picked(mouse.y)
    }
    Rectangle {
        x: dayColumn.leading(0, 1)
        width: 1
        height: parent.height
        color: MacTheme.divider
    }

    Repeater {
        model: dayColumn.column ? dayColumn.column.busy : []
        Rectangle {
            required property var modelData
            objectName: "busyBlock"
            x: dayColumn.leading(3, width)
            y: modelData.y
            width: dayColumn.width - 6
            height: modelData.height
            radius: 8
            color: MacTheme.fill
            clip: true
            ManropeText {
                x: dayColumn.mirrored ? parent.width - 6 - width : 6
                y: 6
                text: qsTranslate("Mac", "Busy")
                size: 11
                weight: Font.Medium
                color: MacTheme.muted
            }
        }
    }

    Repeater {
        model: dayColumn.column ? dayColumn.column.cards : []
        T.AbstractButton {
            id: card
            required property var modelData
            objectName: "callCard"
            Accessible.onPressAction: if (card.enabled) card.clicked()
            Accessible.name: card.modelData.time + " " + card.modelData.name
            property string room: modelData.room
            x: dayColumn.leading(3, width)
            y: modelData.y
            width: (dayColumn.width - 6) * (modelData.half ? 0.5 : 1)
            height: modelData.height
            clip: true
            contentItem: Item {}
            background: Rectangle {
                radius: 9
                color: MacTheme.ink
                // Inside the card, which clips.
                FocusRing { control: card; anchors.margins: 1; cornerRadius: 8 }
            }
            Flow {
                x: 8
                y: 5
                width: card.width - 16
                spacing: card.modelData.stacked ? 1 : 6
                flow: Flow.LeftToRight
                ManropeText {
                    id: cardTime
                    width: card.modelData.stacked ? parent.width : implicitWidth
                    text: card.modelData.time
                    size: 12
                    weight: Font.Bold
                    color: "white"
                }
                ManropeText {
                    width: card.modelData.stacked ? parent.width : Math.max(0, parent.width - cardTime.width - 6)
                    text: card.modelData.name
                    size: 12
                    weight: Font.Medium
                    color: "white"
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            onClicked: dayColumn.open(modelData.room)
        }
    }

    Rectangle {
        id: draft
        objectName: "draftBlock"
        readonly property var shape: dayColumn.column ? dayColumn.column.draft : undefined
        visible: shape !== undefined
        x: visible ? dayColumn.leading(shape.clash ? (dayColumn.width - 6) * 0.5 + 3 : 3, width) : 0
        y: visible ? shape.y : 0
        width: visible ? (dayColumn.width - 6) * (shape.clash ? 0.5 : 1) : 0
        height: visible ? shape.height : 0
        radius: 9
        // Opaque, so a busy block's label under it does not show through.
        color: Qt.tint(MacTheme.white, Qt.rgba(MacTheme.accent.r, MacTheme.accent.g, MacTheme.accent.b, 0.18))
        border.width: 1.5
        border.color: MacTheme.accent
        Behavior on y { SpringAnimation { spring: 4.5; damping: 0.32; epsilon: 0.25 } }
        Behavior on height { SpringAnimation { spring: 4.5; damping: 0.32; epsilon: 0.25 } }
        ManropeText {
            x: dayColumn.mirrored ? parent.width - 8 - width : 8
            y: 5
            text: draft.visible ? draft.shape.text : ""
            size: 12
            weight: Font.Bold
            color: MacTheme.ink
        }
    }

    Item {
        objectName: "nowMarker"
        readonly property var at: dayColumn.column ? dayColumn.column.nowY : undefined
        visible: at !== undefined && at !== null
        x: dayColumn.mirrored ? 0 : -4
        y: visible ? at - 4 : 0
        width: dayColumn.width + 4
        height: 8
        Rectangle {
            x: dayColumn.mirrored ? parent.width - 8 : 0
            width: 8
            height: 8
            radius: 4
            color: MacTheme.accent
        }
        Rectangle {
            x: dayColumn.mirrored ? 0 : 8
            y: 3
            width: parent.width - 8
            height: 2
            color: MacTheme.accent
        }
    }

    Item {
        id: anchorBox
        y: dayColumn.showsSlot ? dayColumn.slotY : 0
        width: dayColumn.width
        height: dayColumn.hour
    }

    // The popover opens beside the column, after it in the reading direction,
    // or before it where that side has no room, level with the slot; it is
    // kept 8 pt inside the window (Qt pushes it in and shortens it when it
    // does not fit, and the form inside then scrolls).
    T.Popup {
        id: popover
        objectName: "weekPopover"
        parent: anchorBox
        readonly property point spot: dayColumn.popoverSpot(width, height, anchorBox.y, dayColumn.width,
            dayColumn.Window.width, dayColumn.Window.height, visible)
        x: spot.x
        y: spot.y
        height: Math.min(implicitHeight, Math.max(0, dayColumn.Window.height - 16))
        margins: 8
        padding: 0
        modal: false
        // Focus, so that Escape closes it.
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        visible: dayColumn.showsSlot
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        background: Rectangle {
            radius: 18
            color: MacTheme.white
            border.width: 1
            border.color: MacTheme.line
        }
        // The popover lives in the window's overlay, outside the grid's
        // mirroring: its form takes the grid's direction.
        contentItem: Loader {
            active: popover.visible
            sourceComponent: dayColumn.form
            LayoutMirroring.enabled: dayColumn.mirrored
            LayoutMirroring.childrenInherit: true
        }
        onClosed: {
            if (dayColumn.showsSlot)
                dayColumn.popoverClosed()
        }
    }

    // Where the popover of that size goes, in the slot box's coordinates.
    // The other arguments are what moves it: the binding that calls this
    // is worked out again when one of them changes.
    function popoverSpot(width, height, slotTop, columnWidth, windowWidth, windowHeight, shown) {
        return CallsTools.popupBeside(anchorBox, width, height, mirrored, 6)
    }
}
