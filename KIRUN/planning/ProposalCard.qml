pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun
import Kirun.Design
import Kirun.Planning

// The call-proposal card of a first-contact conversation: the open proposal
// (accept or decline theirs, take back one's own), the form to propose a
// start and a length, or the button that opens it. It stays empty for a
// guest and until the proposal has loaded.
Item {
    id: card

    property string personId
    property string personName
    property bool incoming: false
    property QtObject app: AppModel

    signal accepted(var link)

    readonly property ProposalCardState model: proposal

    implicitWidth: 420
    implicitHeight: proposal.shows === "" ? 0 : proposal.shows === "button" ? propose.implicitHeight
        : box.implicitHeight + 28

    ProposalCardState {
        id: proposal
        app: card.app
        personId: card.personId
        personName: card.personName
        incoming: card.incoming
        onAccepted: link => card.accepted(link)
    }
    // The owner may hand the person in after the card was made.
    Component.onCompleted: proposal.appear()
    Connections {
        target: proposal
        function onInputsChanged() {
            proposal.appear()
        }
    }

    CompactOrOutline {
        id: propose
        objectName: "proposeCall"
        // Anchored, so it keeps to the leading side in either direction.
        anchors.left: parent.left
        visible: proposal.shows === "button"
        symbol: "calendar.badge.plus"
        text: qsTranslate("Planner", "Propose a call")
        onClicked: proposal.openForm()
    }

    Rectangle {
        visible: proposal.shows === "panel" || proposal.shows === "form"
        width: card.width
        height: box.implicitHeight + 28
        radius: 16
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.04)

        Column {
            id: box
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            // The open proposal. Each line takes the column's width: a Column
            // does not mirror its children's places.
            Row {
                visible: proposal.shows === "panel"
                width: parent.width
                spacing: 10
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "calendar"
                    size: 15
                }
                Column {
                    id: proposalLines
                    width: Math.max(proposalTitle.implicitWidth, proposalWhen.implicitWidth)
                    spacing: 2
                    ManropeText {
                        id: proposalTitle
                        objectName: "proposalTitle"
                        width: proposalLines.width
                        text: proposal.title
                        size: 14
                        weight: Font.DemiBold
                        color: Theme.ink
                    }
                    ManropeText {
                        id: proposalWhen
                        objectName: "proposalWhen"
                        width: proposalLines.width
                        text: proposal.whenLine
                        size: 13
                        color: Theme.muted
                    }
                }
            }

            // The propose form.
            ManropeText {
                visible: proposal.shows === "form"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTranslate("Planner", "Propose a time. %1 accepts it, and the call is in both your planners.")
                    .arg(card.personName)
                size: 13
                color: Theme.muted
            }
            ProposalTimePicker {
                visible: proposal.shows === "form"
                width: parent.width
                card: proposal
            }
            Row {
                visible: proposal.shows === "form"
                width: parent.width
                spacing: 6
                Repeater {
                    model: [30, 45, 60, 90]
                    T.AbstractButton {
                        id: chip
                        required property int modelData
                        readonly property bool chosen: proposal.minutes === modelData
                        objectName: "proposalLength"
                        Accessible.onPressAction: if (chip.enabled) chip.clicked()
                        implicitWidth: implicitContentWidth + 24
                        implicitHeight: 30
                        contentItem: ManropeText {
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: proposal.lengthLabel(chip.modelData)
                            size: 13
                            weight: chip.chosen ? Font.DemiBold : Font.Medium
                            color: chip.chosen ? Theme.white : Theme.ink
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: chip.chosen ? Theme.ink : Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
                        }
                        onClicked: proposal.minutes = modelData
                    }
                }
            }

            ManropeText {
                objectName: "proposalProblem"
                visible: proposal.problem !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: proposal.problem
                size: 12
                color: Theme.danger
            }

            // The panel's buttons.
            Row {
                visible: proposal.shows === "panel"
                width: parent.width
                enabled: !proposal.busy
                spacing: 10
                ManropeText {
                    visible: proposal.mine
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Planner", "Waiting for the answer")
                    size: 12
                    weight: Font.Medium
                    color: Theme.muted
                }
                PlanTextButton {
                    objectName: "takeBack"
                    visible: proposal.mine
                    text: qsTranslate("Planner", "Take back")
                    onClicked: proposal.decline()
                }
                CompactOrPrimaryButton {
                    objectName: "acceptProposal"
                    visible: !proposal.mine
                    text: qsTranslate("Planner", "Accept")
                    busy: proposal.busy
                    onClicked: proposal.accept()
                }
                PlanTextButton {
                    objectName: "declineProposal"
                    visible: !proposal.mine
                    text: qsTranslate("Default", "Decline")
                    onClicked: proposal.decline()
                }
            }
            // The form's buttons.
            Row {
                visible: proposal.shows === "form"
                width: parent.width
                spacing: 12
                CompactOrPrimaryButton {
                    objectName: "sendProposal"
                    text: qsTranslate("Planner", "Send the proposal")
                    busy: proposal.busy
                    enabled: !proposal.busy
                    onClicked: proposal.send()
                }
                PlanTextButton {
                    objectName: "cancelProposal"
                    text: qsTranslate("Default", "Cancel")
                    onClicked: proposal.cancelForm()
                }
            }
        }
    }
}
