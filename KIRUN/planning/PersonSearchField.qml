pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun.Design
import Kirun.Conversations
import Kirun.Planning

// "With whom": a text input with the conversations that match it and a
// nickname found among all users under it, or, once a person is chosen,
// that person as a chip with a remove button.
Column {
    id: field

    required property ScheduleFormState form
    readonly property PersonSearch search: form.search
    readonly property bool panelShown: input.activeFocus
        && (search.matches.length > 0 || search.showsFound)

    spacing: 6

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
                onTextEdited: field.form.guestName = text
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
                text: qsTranslate("Planner", "In your conversations")
            }
            Repeater {
                model: field.search.matches.length
                PlanResultRow {
                    required property int index
                    readonly property var modelData: field.search.matches[index] || ({})
                    objectName: "matchRow"
                    width: results.width
                    title: modelData.name
                    detail: modelData.details
                    onClicked: {
                        field.search.choose(index)
                        input.focus = false
                    }
                }
            }
            PlanSectionTitle {
                visible: field.search.showsFound
                text: qsTranslate("Planner", "In KIRUN")
            }
            PlanResultRow {
                objectName: "foundRow"
                visible: field.search.showsFound
                width: results.width
                title: field.search.foundName
                detail: "@" + field.search.foundNick
                onClicked: {
                    field.search.chooseFound()
                    input.focus = false
                }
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
                    input.forceActiveFocus()
                }
            }
        }
    }
}
