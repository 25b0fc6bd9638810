// Repeater delegates read the editor by id, which the Qt 6.4 linter reports
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Pages

// The page's tags as removable chips and one field in which the tag being
// typed is live (TagsDraft keeps the rules).
Flow {
    id: editor

    required property MyPageModel model

    spacing: 8

    TagsDraft {
        id: draft
        page: editor.model
    }

    Repeater {
        model: editor.model.tags
        delegate: Rectangle {
            id: chip
            required property int index
            required property string tag
            objectName: "tagChip"
            visible: index !== draft.pending
            width: visible ? chipRow.implicitWidth + 20 : 0
            height: 34
            radius: 17
            color: "white"
            Row {
                id: chipRow
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ManropeText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.tag
                    size: 14
                    weight: Font.Medium
                    color: Theme.ink
                }
                AbstractButton {
                    Accessible.onPressAction: if (enabled) clicked()
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTranslate("Mac", "Remove")
                    onClicked: draft.remove(chip.index)
                    background: Rectangle {
                        radius: 11
                        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)
                    }
                    contentItem: SymbolIcon {
                        name: "xmark"
                        size: 9
                        color: Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    TextField {
        id: field
        objectName: "tagField"
        Accessible.name: placeholderText
        visible: draft.fieldShown
        width: 170
        height: 34
        leftPadding: 14
        rightPadding: 14
        placeholderText: qsTranslate("Mac", "Add")
        text: draft.draft
        font.family: "Manrope"
        font.pixelSize: 14
        color: Theme.ink
        background: Rectangle {
            radius: 17
            color: "white"
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.ink : Theme.border
        }
        onTextEdited: {
            // A tag holds 30 characters (TagsDraft cuts the same). The
            // field shows no more: cut the way typing edits, not by
            // assigning, which would end its binding to the draft.
            const kept = Design.trimToLimit(text, 30)
            if (kept !== text)
                field.remove(kept.length, field.text.length)
            draft.typed(kept)
        }
        onAccepted: draft.finish()
        onActiveFocusChanged: {
            if (!activeFocus)
                draft.finish()
        }
    }
}
