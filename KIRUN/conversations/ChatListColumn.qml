import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes
import Kirun.Conversations

// The list column of the conversations section: the header with "Schedule a
// call", the search, the sealed-notes problem card and the scrolling list.
// The list draws delegates for the rows in view only, keyed by chat key.
ColumnLayout {
    id: column

    required property ConversationsSection section
    property MacModals modals

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 34
        spacing: 10
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Mac", "Conversations")
            size: 22
            weight: Font.Bold
            tracking: -0.4
            color: MacTheme.ink
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MacRoundButton {
            objectName: "scheduleCall"
            symbol: "plus"
            label: QT_TRANSLATE_NOOP("Mac", "Schedule a call")
            onClicked: column.section.scheduleCall()
        }
    }

    MacSearch {
        objectName: "chatSearch"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        prompt: QT_TRANSLATE_NOOP("Mac", "Find a person, language or @nick")
        text: column.section.query
        onTextEdited: column.section.query = text
    }

    SyncProblemCard {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: column.section.people !== null && shown
    }

    ListView {
        id: list
        objectName: "chatList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.bottomMargin: 18
        clip: true
        spacing: 2
        model: column.section.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: MacScrollBar {}

        // The header grows above the first row once the section has its
        // models (the requests row appears, the rows lay out), and a list
        // view keeps its place, which would leave the header above the top.
        // A list that shows its top keeps showing it.
        // The arrow keys move the focus from row to row.
        function focusRow(row: int) {
            if (row < 0 || row >= count)
                return
            positionViewAtIndex(row, ListView.Contain)
            const item = itemAtIndex(row)
            if (item)
                item.forceActiveFocus(Qt.TabFocusReason)
        }

        // What the keys focus among the rows, the header and the folders
        // comes into view.
        FocusReveal { view: list }

        property bool showsTop: true
        onContentYChanged: showsTop = contentY <= originY + 0.5
        onOriginYChanged: {
            if (showsTop)
                contentY = originY
        }

        // The list makes its header, rows and footer from components of this file
        // that read its ids; Qt 6.4's ListView cannot make components bound to
        // their file, so the linter reports those reads as unqualified.
        // qmllint disable unqualified
        header: Column {
            width: list.width
            spacing: 2
            bottomPadding: 2
            MacRequestsRow {
                objectName: "requestsRow"
                width: parent.width
                visible: column.section.requestCount > 0
                count: column.section.requestCount
                chosen: column.section.showRequests
                onClicked: column.section.openRequests()
            }
            MacLinkedInRow {
                objectName: "linkedInRow"
                width: parent.width
                visible: column.section.query === ""
                chosen: column.section.showLinkedIn
                onClicked: column.section.openLinkedIn()
            }
        }

        delegate: MacTalkRow {
            required property int index
            width: ListView.view.width
            chosen: chatKey === column.section.chosenKey && !column.section.showRequests
                    && !column.section.showLinkedIn
            onClicked: column.section.choose(index)
            Keys.onUpPressed: list.focusRow(index - 1)
            Keys.onDownPressed: list.focusRow(index + 1)
            onMenuAsked: (x, y) => {
                menu.row = index
                menu.items = column.section.menuItems(index)
                menu.popup(this, x, y)
            }
        }

        footer: Column {
            width: list.width
            topPadding: 6
            spacing: 6
            ChatListFolders {
                width: parent.width
                visible: column.section.people !== null && column.section.query === ""
                section: column.section
            }
            ErrorNote {
                objectName: "peopleLoadError"
                width: parent.width
                visible: text !== ""
                text: column.section.errorText
                onRetry: column.section.retry()
            }
            ManropeText {
                objectName: "emptyListText"
                width: parent.width
                visible: text !== ""
                padding: 10
                text: column.section.emptyText
                size: 12
                color: MacTheme.muted
                wrapMode: Text.Wrap
            }
        }
        // qmllint enable unqualified
    }

    ChatRowMenu {
        id: menu
        objectName: "chatRowMenu"
        onArchive: archived => column.section.setArchived(row, archived)
        onDeleteAsked: column.section.askDelete(row)
    }
}
