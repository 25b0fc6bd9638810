pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun.Design
import Kirun.Conversations
import Kirun.Planning

// "With whom": a text input with the conversations that match it and a
// nickname found among all users under it, or, once a person is chosen,
// that person as a chip with a remove button. The results are picked with
// the mouse or from the input with Up, Down and Return; Escape hides them.
// The input keeps the keyboard focus throughout: the panel shows only while
// it has it, so a result row must not take it on press.
Column {
    id: field

    required property ScheduleFormState form
    readonly property PersonSearch search: form.search
    // The rows the panel offers: the matches, then the nickname hit.
    readonly property int resultCount: search.matches.length + (search.showsFound ? 1 : 0)
    // The row Up and Down moved to (-1: none); Return picks it.
    property int current: -1
    // Escape hid the panel; typing shows it again.
    property bool dismissed: false
    readonly property bool panelShown: input.activeFocus && !dismissed && resultCount > 0

    spacing: 6

    onResultCountChanged: current = Math.min(current, resultCount - 1)

    // Picks the row at `index` of the panel.
    function pick(index: int) {
        if (index < 0 || index >= resultCount)
            return
        if (index < search.matches.length)
            search.choose(index)
        else
            search.chooseFound()
        current = -1
        dismissed = true
    }
    // Return on the input: the row the keyboard moved to, if any.
    function pickCurrent(event: var) {
        event.accepted = panelShown && current >= 0
        if (event.accepted)
            pick(current)
    }

    // The input row.
    Rectangle {
        objectName: "searchInputRow"
        visible: !field.form.person
        width: field.width
        height: 40
        radius: 16
        color: Theme.white
        border.width: 1
        border.color: Theme.line

        Row {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: field.search.symbol
                size: 13
                color: Theme.muted
            }
            TextField {
                id: input
                objectName: "searchInput"
                // Named by the form's label above it, not by its prompt.
                Accessible.name: qsTranslate("Default", "With whom")
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                background: null
                padding: 0
                placeholderText: qsTranslate("Planner", "Name or @nickname")
                placeholderTextColor: Theme.muted
                font.family: "Manrope"
                font.pixelSize: 14
                color: Theme.ink
                inputMethodHints: Qt.ImhNoPredictiveText
                text: field.form.guestName
                onTextEdited: {
                    field.form.guestName = text
                    field.dismissed = false
                    field.current = -1
                }
                // Escape belongs to the open panel before the popover's or
                // the modal layer's own Escape.
                Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && field.panelShown
                Keys.onEscapePressed: event => {
                    event.accepted = field.panelShown
                    field.dismissed = true
                    field.current = -1
                }
                Keys.onDownPressed: event => {
                    event.accepted = field.resultCount > 0
                    field.dismissed = false
                    field.current = Math.min(field.current + 1, field.resultCount - 1)
                }
                Keys.onUpPressed: event => {
                    event.accepted = field.panelShown
                    field.current = Math.max(field.current - 1, 0)
                }
                Keys.onReturnPressed: event => field.pickCurrent(event)
                Keys.onEnterPressed: event => field.pickCurrent(event)
            }
        }
    }

    // The results panel.
    Rectangle {
        objectName: "searchPanel"
        visible: !field.form.person && field.panelShown
        width: field.width
        height: visible ? results.implicitHeight + 12 : 0
        radius: 14
        color: Theme.white
        border.width: 1
        border.color: Theme.line

        Column {
            id: results
            y: 6
            width: parent.width

            PlanSectionTitle {
                visible: field.search.matches.length > 0
                width: results.width
                title: qsTranslate("Planner", "In your conversations")
            }
            Repeater {
                model: field.search.matches.length
                PlanResultRow {
                    required property int index
                    readonly property var modelData: field.search.matches[index] || ({})
                    objectName: "matchRow"
                    width: results.width
                    // A row may outlive its match for a moment as the list shrinks.
                    title: modelData.name ?? ""
                    detail: modelData.details ?? ""
                    current: field.current === index
                    onClicked: field.pick(index)
                }
            }
            PlanSectionTitle {
                visible: field.search.showsFound
                width: results.width
                title: qsTranslate("Planner", "In KIRUN")
            }
            PlanResultRow {
                objectName: "foundRow"
                visible: field.search.showsFound
                width: results.width
                title: field.search.foundName
                detail: "@" + field.search.foundNick
                current: field.current === field.search.matches.length
                onClicked: field.pick(field.search.matches.length)
            }
        }
    }

    // The chosen person.
    Rectangle {
        objectName: "personChip"
        visible: !!field.form.person
        width: field.width
        height: 40
        radius: 16
        color: Theme.white
        border.width: 1
        border.color: Theme.line

        Row {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12
            PersonAvatar {
                anchors.verticalCenter: parent.verticalCenter
                size: 28
                name: field.form.person ? field.form.person.name : ""
                photoUrl: field.form.person && field.form.person.photoUrl ? field.form.person.photoUrl : ""
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28 - 24 - 24
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: (field.form.person ? escaped(field.form.person.name) : "")
                    + "&nbsp;&nbsp;<font color=\"" + Theme.muted + "\" size=\"2\">" + escaped(field.form.personDetails) + "</font>"
                size: 14
                weight: Font.DemiBold
                function escaped(value: string): string {
                    return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                }
            }
            T.AbstractButton {
                objectName: "removePerson"
                Accessible.onPressAction: if (enabled) clicked()
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                Accessible.name: qsTranslate("Default", "Remove")
                contentItem: SymbolIcon {
                    name: "xmark"
                    size: 10
                    color: Theme.muted
                }
                background: Rectangle {
                    radius: 12
                    color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)
                }
                onClicked: {
                    field.form.removePerson()
                    field.dismissed = false
                    input.forceActiveFocus()
                }
            }
        }
    }
}
