// The next call's card is made by a component of this file and reads the
// list by id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Calls
import Kirun.Design

// The list mode of the calls section: on the left the header with "Schedule
// a call", the next call's card and the upcoming calls; on the right the
// month grid. It forwards what the user wants; the section decides.
Item {
    id: list

    property CallsScreen screen
    property var presentLink: null

    signal plan
    signal open(var call)
    signal join(var call)
    signal showLink(var call)
    signal pickDay

    Row {
        x: 28
        y: 8
        width: list.width - 56
        height: list.height - 8
        spacing: 28

        MacScroll {
            id: left
            width: parent.width - right.width - parent.spacing
            height: parent.height

            // The column keeps to the leading side (a flickable's content is
            // not mirrored).
            Column {
                x: list.LayoutMirroring.enabled ? left.width - width : 0
                width: Math.min(left.width, 640)
                spacing: 20
                bottomPadding: 24

                Row {
                    width: parent.width
                    spacing: 10
                    ManropeText {
                        id: heading
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - planButton.width - parent.spacing
                        text: qsTranslate("Mac", "Calls")
                        size: 22
                        weight: Font.Bold
                        tracking: -0.4
                        color: MacTheme.ink
                    }
                    CompactInkButton {
                        id: planButton
                        objectName: "planButton"
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "plus"
                        text: qsTranslate("Default", "Schedule a call")
                        onClicked: list.plan()
                    }
                }
                Loader {
                    width: parent.width
                    active: list.screen !== null && list.screen.next !== undefined && list.screen.next !== null
                    visible: active
                    sourceComponent: MacNextCall {
                        line: list.screen.next
                        onJoin: call => list.join(call)
                        onShowLink: list.showLink(list.screen.next.call)
                    }
                }
                MacUpcoming {
                    width: parent.width
                    lines: list.screen ? list.screen.lines : []
                    listState: list.screen ? list.screen.listState : "loading"
                    errorText: list.screen ? list.screen.errorText : ""
                    presentLink: list.presentLink
                    onJoin: call => list.join(call)
                    onEdit: call => list.open(call)
                    onRetry: list.screen.load()
                }
            }
        }
        Column {
            id: right
            width: 300
            spacing: 14
            MacMonth {
                width: 300
                page: list.screen ? list.screen.monthPage : undefined
                onPageBy: months => list.screen.pageMonth(months)
                onPicked: day => {
                    list.screen.day = day
                    list.pickDay()
                }
            }
        }
    }
}
