pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.History

// The calls saved with one person, as a captioned card: the first three at
// once, every one after "Show all". A click on a row hands its call to
// `open`; the view neither reads nor changes the store.
ColumnLayout {
    id: root

    // The calls to show, newest first.
    required property CallListModel calls
    // The interface locale the rows are worded in.
    property string localeId: Qt.locale().name
    // Whether every call is listed; set by "Show all" and never back.
    property bool all: false

    signal open(savedCall call)

    readonly property int count: calls ? calls.count : 0
    readonly property bool showsAll: all || count < 4

    spacing: 6

    ManropeText {
        Layout.leftMargin: 4
        text: qsTr("Calls")
        size: 14
        weight: Font.DemiBold
        color: MacTheme.muted
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Rectangle {
        id: card
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight + 4
        radius: 20
        color: MacTheme.frosted
        border.color: MacTheme.line
        border.width: 1

        Column {
            id: rows
            y: 2
            width: card.width

            Repeater {
                model: root.calls

                delegate: Column {
                    id: entry
                    required property int index
                    required property savedCall call
                    visible: root.showsAll || index < 3
                    width: parent ? parent.width : 0

                    // Rows that "Show all" brings in fade in.
                    NumberAnimation on opacity {
                        running: entry.visible && entry.index >= 3
                        from: 0
                        to: 1
                        duration: 200
                        easing.type: Easing.OutQuad
                    }

                    // Under the text, not under the icon.
                    Rectangle {
                        visible: entry.index > 0
                        x: 60
                        width: entry.width - 60
                        height: 1
                        color: MacTheme.inkWash
                    }
                    CallRow {
                        objectName: "callRow"
                        width: entry.width
                        call: entry.call
                        localeId: root.localeId
                        onClicked: root.open(entry.call)
                    }
                }
            }

            Rectangle {
                visible: !root.showsAll
                width: parent.width
                height: 1
                color: MacTheme.inkWash
            }
            AbstractButton {
                id: showAll
                objectName: "showAllCalls"
                Accessible.onPressAction: if (showAll.enabled) showAll.clicked()
                visible: !root.showsAll
                width: parent.width
                implicitHeight: Math.max(44, implicitContentHeight)
                hoverEnabled: true
                text: qsTr("Show all %1").arg(Number(root.count).toLocaleString(Qt.locale(root.localeId), "f", 0))
                contentItem: ManropeText {
                    text: showAll.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: 14
                    weight: Font.DemiBold
                    color: MacTheme.ink
                }
                background: Rectangle {
                    color: showAll.down ? MacTheme.inkWash : "transparent"
                    radius: 20
                }
                onClicked: root.all = true
            }
        }
    }
}
