// The header and footer of the list are components of this file that read
// its ids, which the Qt 6.4 linter reports as unqualified (the bound form
// leaves them unready).
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes
import Kirun.Conversations
import Kirun.Voice

// The scrolling timeline of a conversation: the planned call's card, past
// calls, the "Messages" caption with the first-contact note and the
// translate card, then the notes (read lazily, older pages as the user
// scrolls up), the pending voice message, the error line and room for the
// composer that floats over the bottom. A horizontal drag anywhere reveals
// the messages' times; letting go springs them back.
ListView {
    id: view

    required property PersonViewState chat
    // The composer's height: the last note stays scrollable above it.
    property real barHeight: 110
    property real reveal: 0

    signal joinPlanned
    signal menuAsked(string noteId)

    readonly property bool rightToLeft: LayoutMirroring.enabled

    clip: true
    spacing: 14
    leftMargin: 16
    rightMargin: 16
    topMargin: 12
    boundsBehavior: Flickable.StopAtBounds
    model: view.chat.hasAccount ? view.chat.timeline : null
    cacheBuffer: 400

    // Once the user has moved away from the end, the next older page comes
    // in above what is shown when the top comes near.
    onContentYChanged: {
        if (!followsEnd && count > 0 && !view.chat.timeline.complete && indexAt(width / 2, contentY + 40) <= 2)
            view.chat.timeline.loadOlder()
    }

    // Older notes come in above what is shown and must not move it. A
    // ListView moves its rows down when rows arrive at the top while its
    // first rows are laid out, which is exactly when older notes are read
    // (the user is near the top). The row in the middle of the view is put
    // back where it was once the view has taken the new rows in.
    property int heldRow: -1
    property real heldOffset: 0
    function restoreHeldRow(row) {
        if (row >= count)
            return
        positionViewAtIndex(row, ListView.Beginning)
        const held = itemAtIndex(row)
        if (held)
            contentY = held.y - heldOffset
    }
    Connections {
        target: view.chat.timeline
        function onRowsAboutToBeInserted(parent, first, last) {
            view.heldRow = first === 0 && !view.followsEnd ? view.indexAt(view.width / 2, view.contentY + view.height / 2)
                                                           : -1
            const held = view.heldRow >= 0 ? view.itemAtIndex(view.heldRow) : null
            view.heldOffset = held ? held.y - view.contentY : 0
            if (!held)
                view.heldRow = -1
        }
        function onRowsInserted(parent, first, last) {
            if (view.heldRow < 0)
                return
            restoreHeld.row = view.heldRow + last - first + 1
            view.heldRow = -1
            restoreHeld.restart()
        }
    }
    // Runs once the view has taken the new rows in.
    Timer {
        id: restoreHeld
        property int row: -1
        interval: 0
        onTriggered: view.restoreHeldRow(row)
    }

    // After a scroll to the end the view stays there while rows settle
    // their heights, until the user moves it.
    property bool followsEnd: true
    Connections {
        target: view.chat
        function onScrollToEnd() {
            view.followsEnd = true
            view.positionViewAtEnd()
        }
    }
    onBarHeightChanged: positionViewAtEnd()
    onContentHeightChanged: {
        if (followsEnd)
            positionViewAtEnd()
    }
    onMovementStarted: followsEnd = false

    DragHandler {
        id: revealDrag
        objectName: "revealDrag"
        target: null
        yAxis.enabled: false
        dragThreshold: 16
        onActiveTranslationChanged: {
            if (active)
                view.reveal = TimelineMath.dragged(activeTranslation.x, activeTranslation.y, view.rightToLeft,
                                                   view.reveal)
        }
        onActiveChanged: {
            if (!active)
                springBack.restart()
        }
    }
    NumberAnimation {
        id: springBack
        target: view
        property: "reveal"
        to: 0
        duration: 250
        easing.type: Easing.OutCubic
    }

    header: ColumnLayout {
        width: view.width - view.leftMargin - view.rightMargin
        spacing: 14
        PersonUpcomingCard {
            objectName: "upcomingCard"
            Layout.fillWidth: true
            visible: view.chat.card.control !== undefined
            face: view.chat.card
            onJoined: view.joinPlanned()
        }
        // The calls saved with the person; the list model comes made from
        // the conversation's state.
        Loader {
            objectName: "personCalls"
            Layout.fillWidth: true
            visible: view.chat.pastCallCount > 0
            Component.onCompleted: setSource("qrc:/qt/qml/Kirun/History/PersonCalls.qml",
                                             { calls: view.chat.pastCalls })
        }
        NoKIRUNYetNote {
            Layout.fillWidth: true
            visible: !view.chat.hasAccount
            name: view.chat.person.name
        }
        RowLayout {
            Layout.fillWidth: true
            visible: view.chat.hasAccount
            spacing: 8
            CardCaption {
                text: qsTranslate("People", "Messages")
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            ManropeText {
                text: qsTranslate("Default", "Encrypted")
                size: 11
                weight: Font.DemiBold
                color: Theme.muted
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: 8
            }
        }
        SyncProblemCard {
            Layout.fillWidth: true
            visible: view.chat.hasAccount && shown
        }
        RequestChatNote {
            objectName: "requestNote"
            Layout.fillWidth: true
            visible: view.chat.showsRequest
            incoming: view.chat.incomingRequest
            name: view.chat.person.name
            canDecline: view.chat.incomingRequest
            onDeclined: view.chat.decline()
        }
        TranslateCard {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            visible: view.chat.hasAccount && view.chat.translatePair.mine !== undefined
            mine: view.chat.translatePair.mine ?? ""
            theirs: view.chat.translatePair.theirs ?? ""
            name: view.chat.person.name
        }
        Item {
            implicitHeight: 0
        }
    }

    delegate: NoteRow {
        width: view.width - view.leftMargin - view.rightMargin
        reveal: view.reveal
        name: view.chat.person.name
        people: view.chat.people
        onMenuAsked: noteId => view.menuAsked(noteId)
        onJoinAsked: noteId => view.chat.join(noteId)
    }

    footer: ColumnLayout {
        width: view.width - view.leftMargin - view.rightMargin
        spacing: 14
        Item {
            implicitHeight: 0
        }
        VoicePendingBubble {
            objectName: "voicePending"
            Layout.fillWidth: true
            visible: view.chat.voiceSending
            translated: view.chat.translatePair.mine !== undefined
        }
        ManropeText {
            objectName: "errorLine"
            Layout.fillWidth: true
            visible: view.chat.error !== ""
            text: view.chat.error
            size: 12
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        // Keeps the last note scrollable above the floating composer (and
        // the list's own bottom inset).
        Item {
            objectName: "chatEnd"
            implicitHeight: Math.max(0, view.barHeight - 14) + 12
        }
    }
}
