import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The folder rows under the conversations: in the chats folder a row per
// folder that holds someone (archive first, each with its count); inside a
// folder only the way back, and in the guests folder a note on guests.
ColumnLayout {
    id: folders

    required property ConversationsSection section
    readonly property int mode: section.mode
    readonly property int archived: section.rows.archivedCount
    readonly property int guests: section.rows.guestCount

    spacing: 6

    function show(mode) {
        folders.section.mode = mode
    }

    FolderRow {
        objectName: "backFolder"
        Layout.fillWidth: true
        visible: folders.mode !== ChatListMode.Chats
        symbol: "chevron.backward"
        title: qsTranslate("People", "Back to conversations")
        onClicked: folders.show(ChatListMode.Chats)
    }
    FolderRow {
        objectName: "archiveFolder"
        Layout.fillWidth: true
        visible: folders.mode === ChatListMode.Chats && folders.archived >= 1
        symbol: "archivebox"
        title: qsTranslate("People", "Archive")
        count: folders.archived
        onClicked: folders.show(ChatListMode.Archive)
    }
    FolderRow {
        objectName: "guestsFolder"
        Layout.fillWidth: true
        visible: folders.mode === ChatListMode.Chats && folders.guests >= 1
        symbol: "person.crop.circle.badge.questionmark"
        title: qsTranslate("People", "Guests without KIRUN")
        count: folders.guests
        onClicked: folders.show(ChatListMode.Guests)
    }
    ManropeText {
        objectName: "guestsNote"
        Layout.fillWidth: true
        Layout.leftMargin: 6
        Layout.rightMargin: 6
        visible: folders.mode === ChatListMode.Guests
        text: qsTranslate("People", "They joined a call by your link and have no app yet: you can invite them again, but not write.")
        size: 12
        color: Theme.muted
        wrapMode: Text.Wrap
    }
}
